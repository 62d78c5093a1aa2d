/*
 * Turns drawing calls into commands at the end of the canvas's draw list, so what is drawn later
 * lies in front. Positions first go through the canvas's screenX and screenY, and the tests after
 * that work in whole pixels of the screen. Pictures, parts of pictures and the letters of strip
 * fonts share one test that drops what cannot be seen. A Font comes from one of two makers, and
 * that choice decides whether its letters become pictures or glyphs.
 */
#include "engine/draw.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/text.h"

namespace umberlok {
namespace {

constexpr char32_t LAST_TRUE_TYPE_CHARACTER = 255;

void addIfOnScreen(const PictureDraw& draw) {
    Canvas& canvas = runtime().canvas();
    const Style& style = draw.style;
    const int width = draw.part.right - draw.part.left + 1;
    const int height = draw.part.bottom - draw.part.top + 1;
    Rect covered = Rect{0, 0, width - 1, height - 1}.moved(-draw.originX, -draw.originY);
    if (style.xScale != 1 || style.yScale != 1 || style.angle != 0) {
        // A scaled or turned picture is not measured exactly. No pixel of it lies farther from the
        // origin than this reach, whatever the angle, so the square may keep a hidden picture but
        // loses no visible one. At scale 2, 16 by 16 pixels with origin (8, 8) reach 2 * (16 + 16
        // + 8 + 8) = 96.
        const double scale = std::max(std::abs(style.xScale), std::abs(style.yScale));
        const int reach = toPixel(scale * (width + height + std::abs(draw.originX) + std::abs(draw.originY)));
        covered = {-reach, -reach, reach, reach};
    }
    if (style.alpha > 0 && covered.moved(draw.x, draw.y).overlaps(canvas.screen()))
        canvas.list.commands.emplace_back(draw);
}

}  // namespace

int wrappedFrame(double frame, int count) {
    if (frame >= 0 && frame < count) return static_cast<int>(frame);
    // The remainder of a negative number is negative in C++, hence the second step: of 4 frames,
    // -0.5 gives -1, then -1 + 4 = 3, the last frame. The count must not be 0.
    return (toPixel(std::floor(frame)) % count + count) % count;
}

void drawPicture(Picture picture, double frame, double x, double y, const Style& style) {
    if (!picture) return;
    const Canvas& canvas = runtime().canvas();
    addIfOnScreen({picture,
                   wrappedFrame(frame, picture->frames),
                   {0, 0, picture->width - 1, picture->height - 1},
                   canvas.screenX(x),
                   canvas.screenY(y),
                   picture->originX,
                   picture->originY,
                   style});
}

void drawPicturePart(Picture picture, const Rect& part, double x, double y, const Style& style) {
    if (!picture) return;
    const Rect inside{std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, picture->width - 1),
                      std::min(part.bottom, picture->height - 1)};
    if (inside.empty()) return;
    const Canvas& canvas = runtime().canvas();
    // The origin makes up for what was clipped. A part that starts at -3 is cut to start at 0 and
    // gets origin -3, so its pixels land 3 to the right of x, where they would have been.
    addIfOnScreen({picture, 0, inside, canvas.screenX(x), canvas.screenY(y), part.left - inside.left,
                   part.top - inside.top, style});
}

void drawRectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha) {
    Canvas& canvas = runtime().canvas();
    // Sorting the corners lets callers pass any two opposite ones; an unsorted Rect would count as
    // empty.
    const Rect area{canvas.screenX(std::min(x1, x2)), canvas.screenY(std::min(y1, y2)),
                    canvas.screenX(std::max(x1, x2)), canvas.screenY(std::max(y1, y2))};
    if (alpha > 0 && area.overlaps(canvas.screen())) {
        canvas.list.commands.emplace_back(RectDraw{area, colour, std::min(alpha, 1.0)});
    }
}

void drawDisc(double x, double y, double radius, Colour colour, double alpha) {
    Canvas& canvas = runtime().canvas();
    canvas.list.commands.emplace_back(DiscDraw{canvas.screenX(x), canvas.screenY(y), toPixel(radius), colour, alpha});
}

void drawOverEverything(Colour colour, double alpha) {
    Canvas& canvas = runtime().canvas();
    if (alpha > 0) canvas.list.commands.emplace_back(RectDraw{canvas.screen(), colour, std::min(alpha, 1.0)});
}

Font Font::fromStrip(Picture strip, std::string_view characters, int lineHeight, int letterHeight) {
    Font font;
    font.cell_ = {strip->width, std::min(strip->height, lineHeight)};
    font.letterHeight_ = std::min(font.cell_.height, letterHeight);
    // With frames 20 high and a line of 16, the cell is 16 high and 4 rows reach over it. Frames
    // no taller than the line give 0.
    font.above_ = strip->height - font.cell_.height;
    font.strip_ = strip;
    // Characters beyond the last frame are cut off, so an index found here is a valid frame
    // number.
    font.characters_ = decodeText(characters).substr(0, strip->frames);
    return font;
}

Font Font::fromTrueType(std::string_view file, Size cell) {
    Font font;
    font.cell_ = cell;
    font.letterHeight_ = cell.height;
    font.trueTypeFile_ = intern(file);
    return font;
}

bool Font::has(char32_t character) const {
    if (strip_) return characters_.find(character) != std::u32string::npos;
    return !trueTypeFile_.empty() && character >= U' ' && character <= LAST_TRUE_TYPE_CHARACTER;
}

void Font::draw(std::string_view text, double x, double y, Colour colour, double alpha) const {
    Canvas& canvas = runtime().canvas();
    for (const char32_t character : decodeText(text)) {
        const Rect cell = Rect{0, 0, cell_.width - 1, cell_.height - 1}.moved(canvas.screenX(x), canvas.screenY(y));
        // Moves on before the test below, so that a skipped character still takes up its cell.
        x += cell_.width;
        if (character == U' ' || !has(character) || !cell.overlaps(canvas.screen())) continue;
        if (strip_) {
            addIfOnScreen({strip_,
                           static_cast<int>(characters_.find(character)),
                           {0, 0, strip_->width - 1, strip_->height - 1},
                           cell.left,
                           cell.top,
                           0,
                           above_,
                           {.alpha = alpha, .blend = colour}});
        } else {
            canvas.list.commands.emplace_back(GlyphDraw{trueTypeFile_, cell_.height, character, cell, colour, alpha});
        }
    }
}

}  // namespace umberlok
