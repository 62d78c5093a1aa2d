/*
 * Keeps tiles in one list in the order they were added and finds them by scanning from the front.
 */
#include "engine/tiles.h"

namespace umberlok {

void Tiles::add(Picture picture, double x, double y, int depth) {
    if (!picture) return;
    add(picture, {0, 0, picture->width - 1, picture->height - 1}, x, y, depth);
}

void Tiles::add(Picture picture, const Rect& part, double x, double y, int depth) {
    if (!picture) return;
    // The part is shifted so that its top left lands on the pixel of (x, y): a left of 16 placed
    // at 100 moves by 84.
    tiles_.push_back({picture, part, part.moved(toPixel(x) - part.left, toPixel(y) - part.top), depth});
}

const Tile* Tiles::findAt(int depth, double x, double y) const {
    for (const Tile& tile : tiles_) {
        if (tile.depth == depth && tile.area.contains(toPixel(x), toPixel(y))) return &tile;
    }
    return nullptr;
}

void Tiles::removeAt(int depth, double x, double y) {
    if (const Tile* tile = findAt(depth, x, y)) tiles_.erase(tiles_.begin() + (tile - tiles_.data()));
}

}  // namespace umberlok
