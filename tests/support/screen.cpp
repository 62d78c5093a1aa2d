/*
 * Reads back from the last frame's draw commands what a player would see. Letters drawn as glyphs
 * and letters drawn as pictures are first brought to one form, and then joined into texts by the
 * places of their cells. Pictures are found by identity, without regard to their frame.
 */
#include "support/screen.h"

#include <optional>

#include "engine/runtime.h"
#include "engine/text.h"
#include "frontend/fonts.h"

namespace umberlok {
namespace {

std::optional<GlyphDraw> asLetter(const DrawCommand& command) {
    if (const auto* glyph = std::get_if<GlyphDraw>(&command)) return *glyph;
    const auto* draw = std::get_if<PictureDraw>(&command);
    if (!draw) return {};
    const std::string_view name = draw->picture->name;
    if (!name.starts_with("sFont") && name.find("/charset/") == name.npos) return {};

    // The shipped picture fonts all have the frames of the built-in one.
    static const std::u32string characters = decodeText(BUILT_IN_CHARACTERS);
    // The frame number is the letter's index in the built-in characters, and the drawn part, moved
    // to its place on the screen, is its cell.
    return GlyphDraw{.character = characters.at(draw->frame),
                     .cell = draw->part.moved(draw->x, draw->y),
                     .colour = draw->style.blend};
}

std::vector<std::string> textsIn(std::optional<Colour> colour) {
    std::vector<std::string> texts;
    Rect last;
    for (const DrawCommand& command : runtime().drawList().commands) {
        const auto letter = asLetter(command);
        // A letter of another colour is passed over without touching last, so it does not break a
        // text that goes on after it.
        if (!letter || (colour && letter->colour != *colour)) continue;
        // Both edges belong to the cell, hence the 1: from 8 to 15 is a width of 8.
        const int width = last.right - last.left + 1;
        // After a cell at 8 that is 8 wide, one at 16 continues the text, one at 24 does so after
        // a space, and any other place, row or cell size starts a new text.
        if (letter->cell == last.moved(2 * width, 0)) {
            texts.back() += ' ';
        } else if (letter->cell != last.moved(width, 0)) {
            texts.emplace_back();
        }
        texts.back() += encodeText({&letter->character, 1});
        last = letter->cell;
    }
    return texts;
}

}  // namespace

std::vector<std::string> shownTexts() {
    return textsIn({});
}

std::vector<std::string> shownTexts(Colour colour) {
    return textsIn(colour);
}

std::vector<Point> placesOf(Picture picture) {
    std::vector<Point> places;
    for (const DrawCommand& command : runtime().drawList().commands) {
        const auto* draw = std::get_if<PictureDraw>(&command);
        if (draw && draw->picture == picture) places.push_back({1.0 * draw->x, 1.0 * draw->y});
    }
    return places;
}

}  // namespace umberlok
