/*
 * Builds one page of enlarged, labelled pictures. Each exhibit becomes a card, its name above its
 * frames, and the cards are then set on the page by the same row-filling routine that arranged the
 * frames within them. Every card chooses its own scale, and masks are marked on a frame before it
 * is put in its card.
 */
#include "assets/pictures/sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fnmatch.h>

namespace umberlok::assets {
namespace {

constexpr int PAGE_WIDTH = 1500;
constexpr int MARGIN = 12;
constexpr int FRAME_GAP = 4;
constexpr int DOT = 2;  // the size of a label's pixels
constexpr int LETTER_STEP = 4 * DOT;
constexpr int LABEL_HEIGHT = 7 * DOT;

constexpr Rgba GROUND{0x24, 0x1b, 0x2f, 255};
constexpr Rgba FRAME_GROUND{0x32, 0x28, 0x42, 255};
constexpr Rgba SMALL_LETTER{0xb0, 0xb8, 0xbf, 255};
constexpr Rgba CAPITAL_LETTER{0xff, 0xe5, 0x78, 255};
constexpr Rgba MASK_MARK{0x00, 0xff, 0x80, 255};
constexpr Rgba ORIGIN_MARK{0xff, 0x30, 0x30, 255};

// Three dots by five: one octal digit a row.
constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_/.-";
// A character's place in LETTERS picks its glyph, so both must keep the same order. The highest of
// the fifteen bits is the top left dot.
constexpr int GLYPHS[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152,
                          055655, 044447, 057755, 065555, 025552, 065644, 025563, 065655, 034216, 072222,
                          055557, 055552, 055775, 055255, 055222, 071247, 075557, 026227, 061247, 061216,
                          055711, 074616, 034757, 071222, 075757, 075716, 000007, 011244, 000002, 000700};

void drawLabel(Image& image, const std::string& text) {
    for (int left = 0; const unsigned char letter : text) {
        // Both cases share a glyph and differ only in colour. A character that has none, such as a
        // space, leaves a gap one letter wide.
        const auto index = LETTERS.find(static_cast<char>(std::toupper(letter)));
        for (int dot = 0; dot < 15 && index != LETTERS.npos; ++dot) {
            if ((GLYPHS[index] >> (14 - dot) & 1) == 0) continue;
            image.fill({left + dot % 3 * DOT, dot / 3 * DOT, DOT, DOT},
                       std::isupper(letter) ? CAPITAL_LETTER : SMALL_LETTER);
        }
        left += LETTER_STEP;
    }
}

void markMask(Image& image, const Layout& layout, int frame, int scale) {
    const Mask mask = layout.mask();
    const auto inMask = [&](int imageX, int imageY) {
        // Division rounds towards zero, so at scale 4 column -1 would pass for column 0. Refusing
        // it here also gives a mask that reaches the picture's edge an outline there.
        if (!image.contains(imageX, imageY)) return false;
        const int x = imageX / scale - layout.origin.x;
        const int y = imageY / scale - layout.origin.y;
        // There must be a disc for every frame if there are any.
        if (!mask.discs.empty()) return std::hypot(x, y) <= mask.discs[frame];
        return x >= mask.left && x <= mask.right && y >= mask.top && y <= mask.bottom;
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only a pixel with a neighbour outside the mask is marked, so the picture stays
            // visible inside the outline.
            const bool deep = inMask(x - 1, y) && inMask(x + 1, y) && inMask(x, y - 1) && inMask(x, y + 1);
            if (inMask(x, y) && !deep) image.set(x, y, MASK_MARK);
        }
    }
    image.fill({layout.origin.x * scale - 4, layout.origin.y * scale - 1, 8, 2}, ORIGIN_MARK);
    image.fill({layout.origin.x * scale - 1, layout.origin.y * scale - 4, 2, 8}, ORIGIN_MARK);
}

// Left to right and then down, as words fill a page.
Image flow(const std::vector<Image>& pieces, int gap, Offset corner, int leastWidth = 1) {
    std::vector<Offset> places;
    Offset next = corner;
    Offset size{leastWidth, corner.y + 1};
    for (const Image& piece : pieces) {
        // The first piece of a row never wraps, however wide, as that would only leave an empty
        // row. With a gap and corner of 12, pieces 700 wide stand at 12 and 724, and a third, due
        // at 1436, starts a new row below the tallest so far.
        if (next.x > corner.x && next.x + piece.width() > PAGE_WIDTH) next = {corner.x, size.y + gap};
        places.push_back(next);
        size = {std::max(size.x, next.x + piece.width()), std::max(size.y, next.y + piece.height())};
        next.x += piece.width() + gap;
    }
    Image page(size.x + corner.x, size.y + corner.x, GROUND);
    for (std::size_t i = 0; i < pieces.size(); ++i) page.put(pieces[i], places[i]);
    return page;
}

Image card(const Exhibit& exhibit, const SheetOptions& options) {
    const Layout& layout = exhibit.layout;
    const int repeats = options.tile ? 3 : 1;
    // A frame 200 wide could be enlarged 7 times but stops at the option's 4; tiled, it is 600
    // wide and gets 2. The width must not be 0, nor the option less than 1.
    const int scale = std::clamp(PAGE_WIDTH / (layout.width * repeats), 1, options.scale);
    std::vector<Image> frames;
    for (const Image& frame : exhibit.frames) {
        Image enlarged =
            Image::from(layout.width * repeats * scale, layout.height * repeats * scale, [&](int x, int y) {
                return over(frame.at(x / scale % layout.width, y / scale % layout.height), FRAME_GROUND);
            });
        if (options.masks) markMask(enlarged, layout, static_cast<int>(frames.size()), scale);
        frames.push_back(std::move(enlarged));
    }
    // The name's width is the least width, or a long name over a small picture would be cut off.
    Image result = flow(frames, FRAME_GAP, {0, LABEL_HEIGHT}, static_cast<int>(exhibit.name.size()) * LETTER_STEP);
    drawLabel(result, exhibit.name);
    return result;
}

}  // namespace

bool matchesAny(const std::string& name, const std::string& patterns) {
    return std::ranges::any_of(split(patterns, ','),
                               [&](const std::string& glob) { return fnmatch(glob.c_str(), name.c_str(), 0) == 0; });
}

Image contactSheet(const std::vector<Exhibit>& exhibits, const SheetOptions& options) {
    std::vector<Image> cards;
    cards.reserve(exhibits.size());
    for (const Exhibit& exhibit : exhibits) cards.push_back(card(exhibit, options));
    return flow(cards, MARGIN, {MARGIN, MARGIN});
}

}  // namespace umberlok::assets
