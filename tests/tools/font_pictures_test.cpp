#include <algorithm>
#include <ranges>

#include <gtest/gtest.h>

#include "assets/pictures/gallery.h"
#include "support/folders.h"

namespace umberlok::assets {
namespace {

struct Box {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    int height() const { return bottom - top + 1; }
};

Box boxOf(const std::vector<Offset>& pixels) {
    Box box{.left = 1 << 20, .top = 1 << 20, .right = -1, .bottom = -1};
    for (const Offset pixel : pixels) {
        box = {std::min(box.left, pixel.x), std::min(box.top, pixel.y), std::max(box.right, pixel.x),
               std::max(box.bottom, pixel.y)};
    }
    return box;
}

// What a letter shows in white and grey: all but the ink of its outline and shadow.
bool isLetter(const Pixel& pixel) {
    return pixel.drawn() && pixel.key != 'k';
}

// The pieces of a letter. Pixels that meet only at a corner read as one mark once the screen is enlarged, for all the
// ink that the outline draws beside them, so they make one piece. Largest first.
std::vector<std::vector<Offset>> piecesOf(const Canvas& frame) {
    std::vector<std::vector<Offset>> pieces;
    std::vector<bool> seen(static_cast<std::size_t>(frame.width() * frame.height()));
    const auto unseenLetter = [&](Offset at) {
        return at.x >= 0 && at.y >= 0 && at.x < frame.width() && at.y < frame.height() &&
               !seen[at.y * frame.width() + at.x] && isLetter(frame.at(at.x, at.y));
    };
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (!unseenLetter({x, y})) continue;
            std::vector<Offset> piece{{x, y}};
            seen[y * frame.width() + x] = true;
            for (std::size_t next = 0; next < piece.size(); ++next) {
                const Offset at = piece[next];
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Offset neighbour{at.x + dx, at.y + dy};
                        if (!unseenLetter(neighbour)) continue;
                        seen[neighbour.y * frame.width() + neighbour.x] = true;
                        piece.push_back(neighbour);
                    }
                }
            }
            pieces.push_back(std::move(piece));
        }
    }
    std::ranges::sort(pieces, std::greater{}, &std::vector<Offset>::size);
    return pieces;
}

// An accented capital must read as the capital it is beside the plain one: as wide, nearly as tall, and standing on
// the same line (or hanging from the same top, for a mark below), with its accent wholly above it and a row of ink
// between the two.
TEST(FontPictures, AccentedCapitalsStandAsTallAsThePlainOnes) {
    enum class Mark { Above, Below, None };
    const struct {
        std::string accented;
        std::string plain;
        Mark mark;
    } letters[] = {
        {"Ä", "A", Mark::Above}, {"Á", "A", Mark::Above}, {"À", "A", Mark::Above}, {"Â", "A", Mark::Above},
        {"Ã", "A", Mark::Above}, {"É", "E", Mark::Above}, {"È", "E", Mark::Above}, {"Ê", "E", Mark::Above},
        {"Ë", "E", Mark::Above}, {"Í", "I", Mark::Above}, {"Î", "I", Mark::Above}, {"Ï", "I", Mark::Above},
        {"Ö", "O", Mark::Above}, {"Ó", "O", Mark::Above}, {"Ô", "O", Mark::Above}, {"Õ", "O", Mark::Above},
        {"Ü", "U", Mark::Above}, {"Ú", "U", Mark::Above}, {"Ù", "U", Mark::Above}, {"Û", "U", Mark::Above},
        {"Ñ", "N", Mark::Above}, {"Ç", "C", Mark::Below}, {"Œ", "O", Mark::None},
    };
    Gallery gallery = Gallery::read(sourceFolder() / "assets/pictures");
    for (const std::string font : {"sFontSmall", "sFontLarge"}) {
        const Declaration& declaration = gallery.declarations().at(font);
        const Drawing& drawing = gallery.drawing(declaration);
        const auto frameOf = [&](const std::string& letter) -> const Canvas& {
            const auto found = std::ranges::find(declaration.letters, letter);
            EXPECT_NE(found, declaration.letters.end()) << letter;
            return drawing.frames.at(found - declaration.letters.begin());
        };
        for (const auto& [accented, plain, mark] : letters) {
            SCOPED_TRACE(font + " " + accented);
            const Canvas& frame = frameOf(accented);
            const int row = frame.width() / 8;  // one row of the shapes that both fonts are drawn from
            const auto plainPieces = piecesOf(frameOf(plain));
            ASSERT_EQ(plainPieces.size(), 1);
            const Box capital = boxOf(plainPieces.front());

            const auto pieces = piecesOf(frame);
            ASSERT_FALSE(pieces.empty());
            const Box body = boxOf(pieces.front());
            EXPECT_LE(body.left, capital.left);
            EXPECT_GE(body.right, capital.right);
            EXPECT_GE(body.height(), capital.height() - row);

            const auto piecesAbove = std::ranges::count_if(
                pieces | std::views::drop(1), [&](const auto& piece) { return boxOf(piece).bottom + 1 < body.top; });
            switch (mark) {
                case Mark::Above:
                    EXPECT_EQ(body.bottom, capital.bottom);
                    EXPECT_GT(piecesAbove, 0);
                    break;
                case Mark::Below:
                    EXPECT_EQ(body.top, capital.top);
                    EXPECT_GT(body.bottom, capital.bottom);
                    break;
                case Mark::None:
                    EXPECT_EQ(body.top, capital.top);
                    EXPECT_EQ(body.bottom, capital.bottom);
                    EXPECT_EQ(pieces.size(), 1);
                    break;
            }
        }
    }
}

// Above the line that text is laid out in, a font draws nothing but the accents over capitals, so that a line of
// text close above another keeps all of its letters.
TEST(FontPictures, OnlyAccentsReachAboveTheLine) {
    const std::string accented = "ÄÖÜÁÉÍÓÚÑÀÂÈÊËÎÏÔÙÛÃÕ";
    Gallery gallery = Gallery::read(sourceFolder() / "assets/pictures");
    for (const std::string font : {"sFontSmall", "sFontLarge"}) {
        const Declaration& declaration = gallery.declarations().at(font);
        const Drawing& drawing = gallery.drawing(declaration);
        const int line = declaration.layout.origin.y;
        for (std::size_t i = 0; i < declaration.letters.size(); ++i) {
            const std::string& letter = declaration.letters[i];
            SCOPED_TRACE(font + " " + letter);
            const Canvas& frame = drawing.frames.at(i);
            EXPECT_EQ(frame.height() - line, font == "sFontSmall" ? 8 : 16);
            int drawnAbove = 0;
            for (int y = 0; y < line; ++y) {
                for (int x = 0; x < frame.width(); ++x) drawnAbove += frame.at(x, y).drawn();
            }
            if (accented.find(letter) == std::string::npos) {
                EXPECT_EQ(drawnAbove, 0);
            } else if (font == "sFontSmall") {
                EXPECT_GT(drawnAbove, 0);  // the accent stands over the capital, not on it
            }
        }
    }
}

}  // namespace
}  // namespace umberlok::assets
