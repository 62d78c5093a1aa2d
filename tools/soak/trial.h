#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/room.h"

// Hands the game any bytes as one of the files that a player can edit or be given, and plays with them.

namespace umberlok::soak {

struct Format {
    std::string_view name;
    std::vector<const char*> files;  // the bytes are shared out among them at each line "===="
    std::vector<RoomId> rooms;       // where they show
    int frames;                      // of play
};

std::span<const Format> formats();

// In the current folder, which must be a throw-away copy of the game's data. The seed picks the room and the keys.
// Throws when something is amiss.
void tryFormat(const Format& format, std::string_view bytes, std::uint64_t seed);

}  // namespace umberlok::soak
