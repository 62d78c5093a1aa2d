#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/colour.h"
#include "engine/kind.h"
#include "engine/tiles.h"

namespace umberlok {

// The names (rTitle, rLevel) come from "rooms.h".
struct RoomId {
    std::string_view name;

    bool operator==(const RoomId&) const = default;
};

struct RoomSource {
    std::string_view name;
    std::string_view text;
};

// The part of the room that the screen shows.
struct View {
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;

    // A following view keeps its target this far inside its edges, and is then clamped to the room.
    const KindInfo* follows = nullptr;
    double borderX = 0;
    double borderY = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }

    // Whether a point lies strictly inside the view, widened by one margin to the left and top and another to the right
    // and bottom.
    bool contains(double pointX, double pointY, double before, double after) const {
        return pointX > x - before && pointX < right() + after && pointY > y - before && pointY < bottom() + after;
    }
    bool contains(double pointX, double pointY, double margin = 0) const {
        return contains(pointX, pointY, margin, margin);
    }
};

// A room as its text describes it: see docs/ROOMS.md.
struct Room {
    struct Placement {
        const KindInfo* kind = nullptr;
        Point at;
        Picture picture;  // none: the kind's own
        std::string note;
    };

    std::string name;
    int width = 320;
    int height = 240;
    std::string next;
    Colour colour;
    Picture backdrop;  // repeated behind everything

    // The view starts with an area of this size in its middle (or at its right edge), or else at the room's top left.
    Size framed;
    bool framedRight = false;
    const KindInfo* follows = nullptr;
    int borderY = 0;

    std::vector<Placement> placements;
    std::vector<Tile> tiles;
};

// Throws std::runtime_error, naming the file and the line. `rooms` are those that the text may lead on to.
Room parseRoom(std::string_view name, std::string_view text, std::span<const RoomSource> rooms = {});

Room& room();  // the current one
View& view();
bool isRoom(RoomId id);

// The change comes when the frame ends, and the last request wins.
void goToRoom(RoomId id);
void goToNextRoom();
void restartRoom();

}  // namespace umberlok
