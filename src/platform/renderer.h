#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "platform/glyph_store.h"
#include "platform/picture_store.h"

namespace umberlok {

// Turns a draw list into the game's small image. It works in plain memory and needs no window, so every machine, test
// and screenshot gets the very same pixels; the graphics card only enlarges them.
class Renderer {
public:
    // In RGB888, and good until the next call.
    const SDL_Surface& render(const DrawList& list);

    PictureStore& pictures() { return pictures_; }

private:
    void draw(const PictureDraw& command);
    void draw(const GlyphDraw& command);
    void draw(const RectDraw& command);
    void draw(const DiscDraw& command);

    void blit(const Pixels& pixels, int left, int top, Colour tint, double alpha);
    void blitTransformed(const Pixels& pixels, const PictureDraw& command);
    void blitUpright(const Pixels& pixels, const PictureDraw& command);
    Rect coveredBy(const Pixels& pixels, const PictureDraw& command, double cosine, double sine) const;
    static void blend(const Pixels& pixels, int u, int v, Uint32& target, Colour tint, Uint32 opacity);
    Rect clipped(const Rect& area) const;

    PictureStore pictures_;
    GlyphStore glyphs_;
    Surface image_;
    std::vector<int> columns_;  // of the picture, for each column of the screen that it covers; -1 for none
    std::vector<int> rows_;
};

}  // namespace umberlok
