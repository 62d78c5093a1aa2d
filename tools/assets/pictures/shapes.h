/*
 * Draws basic shapes onto a canvas: boxes and lines as strokes one pixel wide, polygons and
 * ellipses filled.
 */
#pragma once

#include "assets/pictures/canvas.h"

namespace umberlok::assets {

void drawBox(Canvas& canvas, Area area, Pixel paint);
// Joins the points in order and needs at least one; the path is closed only if the last point
// repeats the first.
void drawLine(Canvas& canvas, const std::vector<Offset>& points, Pixel paint);
// The last corner is joined to the first by the function itself.
void drawPolygon(Canvas& canvas, std::vector<Offset> corners, Pixel paint);
void drawEllipse(Canvas& canvas, Area area, Pixel paint);

}  // namespace umberlok::assets
