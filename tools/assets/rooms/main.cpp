// Reads every room as the game would, so that a fault in one stops the build instead of a player's game.

#include <iostream>

#include "rooms.h"

int main() {
    using namespace umberlok;
    int status = EXIT_SUCCESS;
    for (const RoomSource& room : allRooms()) {
        try {
            parseRoom(room.name, room.text, allRooms());
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            status = EXIT_FAILURE;
        }
    }
    return status;
}
