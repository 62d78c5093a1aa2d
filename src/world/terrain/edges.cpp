#include "world/terrain/edges.h"

#include "core/common.h"
#include "world/terrain/blocks.h"

namespace umberlok {
namespace {

// The rock is taken to run on beyond the room.
bool isOpen(double x, double y) {
    if (x < 0 || y < 0 || x >= room().width || y >= room().height) return false;
    return !findAt<AreaBlock>(x, y) && !findAt<oTempleFake>(x, y);
}

}  // namespace

OpenSides openSidesOf(const Instance& cell) {
    return {.left = isOpen(cell.x - 1, cell.y),
            .right = isOpen(cell.x + CELL, cell.y),
            .top = isOpen(cell.x, cell.y - 1),
            .bottom = isOpen(cell.x, cell.y + CELL)};
}

// Neighbours show consecutive frames, which join up into one long edge. The sides go last, for clean corners.
void drawEdges(const Instance& cell, OpenSides open, const EdgePictures& edges) {
    if (open.top) drawPicture(edges.bottom, cell.x / CELL, cell.x, cell.y + CELL, {.yScale = -1});
    if (open.bottom) drawPicture(edges.bottom, cell.x / CELL, cell.x, cell.y);
    if (open.left) drawPicture(edges.left, cell.y / CELL, cell.x, cell.y);
    if (open.right) drawPicture(edges.right, cell.y / CELL, cell.x, cell.y);
}

}  // namespace umberlok
