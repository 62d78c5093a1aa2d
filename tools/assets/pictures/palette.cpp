/*
 * Reads colour keys from words such as `r=FF8000` and later turns the keys used by commands into
 * paints. Keys are single characters, and their colours are opaque.
 */
#include "assets/pictures/palette.h"

#include <span>

namespace umberlok::assets {

Palette::Palette(const std::vector<SourceLine>& lines) {
    for (const SourceLine& line : lines) {
        // The first word of each line is skipped, and the others each define one key.
        for (const std::string& word : std::span(line.words).subspan(1)) {
            if (word.size() != 8 || word[1] != '=' ||
                word.find_first_not_of("0123456789abcdefABCDEF", 2) != word.npos) {
                line.fail("expected KEY=RRGGBB, not '" + word + "'");
            }
            // In `r=FF8000` the channels start at 2, 4 and 6 and read 255, 128 and 0. The check
            // above has ensured that hex digits stand there.
            const auto channel = [&](int at) {
                return static_cast<std::uint8_t>(std::stoi(word.substr(at, 2), {}, 16));
            };
            const bool reserved = std::string_view("._*|=").find(word[0]) != word.npos;
            // `emplace` refuses a key that already has a colour, so a repeated key fails just as a
            // reserved one does.
            if (reserved || !colours_.emplace(word[0], Rgba{channel(2), channel(4), channel(6), 255}).second) {
                line.fail("the key '" + word.substr(0, 1) + "' is taken");
            }
        }
    }
}

Pixel Palette::paint(char key, const SourceLine& line) const {
    // Both keys erase and need no entry in the palette.
    if (key == CLEAR || key == ERASER) return {ERASER};
    const auto found = colours_.find(key);
    if (found == colours_.end()) line.fail(std::string("unknown colour key '") + key + "'");
    return {key, found->second};
}

std::vector<Pixel> Palette::paints(std::string_view keys, const SourceLine& line) const {
    std::vector<Pixel> result;
    for (const char key : keys) result.push_back(paint(key, line));
    return result;
}

}  // namespace umberlok::assets
