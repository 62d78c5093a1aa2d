/*
 * Sets the game up on the runtime, with a fresh global at the start and the statistics written at
 * the end, and chooses the room for a level.
 */
#include "core/session.h"

#include "core/global.h"
#include "frontend/stats_file.h"
#include "rooms.h"

namespace umberlok {

Session::Session(SystemFacts system, std::optional<std::uint64_t> seed)
    : Runtime({.rooms = allRooms(), .firstRoom = rStartUp, .onStart = [] { global = {}; }, .onEnd = scrWriteStats},
              std::move(system), seed) {
    start();
}

void Session::startLevel(int level) {
    global.currLevel = level;
    global.gameStart = true;
    global.firstTime = false;
    global.keepScore = true;
    enterRoom(roomOfCurrentLevel());
}

std::uint64_t Session::stateHash() const {
    std::uint64_t result = hash();
    for (const int value : {global.currLevel, global.plife, global.bombs, global.rope, global.money, global.collect,
                            global.time, global.kills, global.thiefLevel}) {
        // Mixing after each addition makes the order count, so 3 bombs and 4 ropes differ from 4
        // and 3.
        result = Random(result + value).next();
    }
    return result;
}

RoomId roomOfCurrentLevel() {
    if (global.currLevel == 0) return rTutorial;
    if (global.currLevel == 16) return rOlmec;
    // Levels 9 to 12 ignore the lake flag, which decides only among the remaining ones.
    if (global.currLevel >= 9 && global.currLevel <= 12) return rLevel2;
    return global.lake ? rLevel3 : rLevel;
}

}  // namespace umberlok
