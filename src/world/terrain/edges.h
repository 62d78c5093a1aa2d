#pragma once

#include "engine/instance.h"

namespace umberlok {

// The outlines that rock shows where it ends, so that a wall or a fresh hole has a rim.
struct EdgePictures {
    Picture left;
    Picture right;
    Picture bottom;
};

// The sides of a cell on which no more rock follows.
struct OpenSides {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
};

OpenSides openSidesOf(const Instance& cell);
void drawEdges(const Instance& cell, OpenSides open, const EdgePictures& edges);

}  // namespace umberlok
