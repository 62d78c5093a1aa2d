#pragma once

#include <map>
#include <utility>

#include <SDL_ttf.h>

#include "platform/sdl.h"

namespace umberlok {

// The characters of TrueType fonts, each rendered once, in white.
class GlyphStore {
public:
    GlyphStore() { TTF_Init(); }
    GlyphStore(const GlyphStore&) = delete;
    ~GlyphStore();

    // None when the file is unusable or lacks the character. The file's name must outlive the store.
    SDL_Surface* glyph(std::string_view file, int pixelSize, char32_t character);

private:
    struct Face {
        Owned<TTF_Font, TTF_CloseFont> font;
        std::map<char32_t, Surface> glyphs;
    };

    std::map<std::pair<std::string_view, int>, Face> faces_;
};

}  // namespace umberlok
