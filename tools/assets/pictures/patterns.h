#pragma once

#include "assets/pictures/canvas.h"

namespace umberlok::assets {

// A seed gives the same pattern on every machine.

void drawBands(Canvas& canvas, Area area, const std::vector<Pixel>& paints, int ditherRows);
void drawSpeckle(Canvas& canvas, Area area, Pixel paint, double density, int seed);

// `paints` holds the seam, the body tones and the rim.
void drawRock(Canvas& canvas, Offset cells, const std::vector<Pixel>& paints, int seed);

// `paints` runs from the edge to the core. `decay` is 0 while the fireball grows and nears 1 as it burns out.
void drawBlast(Canvas& canvas, double radius, double decay, const std::vector<Pixel>& paints, int seed);

}  // namespace umberlok::assets
