#pragma once

#include <vector>

#include "engine/picture.h"

namespace umberlok {

// Scenery that is no instance: a piece of a picture at a place and a depth. Tiles of one depth make a layer.
struct Tile {
    Picture picture;
    Rect part;
    Rect area;  // in the room
    int depth = 0;
};

class Tiles {
public:
    // (x, y) is the tile's top left, whatever the picture's origin.
    void add(Picture picture, double x, double y, int depth);
    void add(Picture picture, const Rect& part, double x, double y, int depth);

    // The oldest tile of a layer that covers a point.
    const Tile* findAt(int depth, double x, double y) const;
    void removeAt(int depth, double x, double y);

    const std::vector<Tile>& all() const { return tiles_; }
    void clear() { tiles_.clear(); }

private:
    std::vector<Tile> tiles_;
};

Tiles& tiles();  // of the current room

}  // namespace umberlok
