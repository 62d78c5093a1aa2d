#include "platform/glyph_store.h"

namespace umberlok {
namespace {

constexpr int LARGEST_SIZE = 512;  // the size comes from a file that a player can edit

}  // namespace

GlyphStore::~GlyphStore() {
    faces_.clear();
    TTF_Quit();
}

SDL_Surface* GlyphStore::glyph(std::string_view file, int pixelSize, char32_t character) {
    if (pixelSize < 1 || pixelSize > LARGEST_SIZE) return nullptr;
    const auto [faceEntry, isNewFace] = faces_.try_emplace({file, pixelSize});
    auto& [font, glyphs] = faceEntry->second;
    if (isNewFace) {
        font.reset(TTF_OpenFont(std::string(file).c_str(), pixelSize));
        if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_MONO);  // hard edges, like everything else on the screen
    }
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew && font && TTF_GlyphIsProvided32(font.get(), character)) {
        entry->second.reset(TTF_RenderGlyph32_Blended(font.get(), character, {255, 255, 255, 255}));
    }
    return entry->second.get();
}

}  // namespace umberlok
