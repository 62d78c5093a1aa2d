/*
 * Starts runs through custom levels and carries them on from one level to the next. When the room
 * begins, create() either builds the next level of a run or opens the menu, which calls
 * startRun(). Both ways end in scrLoadLevel(), which builds the cells, then the player and the
 * game's own objects. A test run only writes its file and sets the globals, and create() does the
 * rest.
 */
#include "editor/loader.h"

#include <algorithm>

#include "core/common.h"
#include "core/game.h"
#include "core/input/gamepad.h"
#include "core/level.h"
#include "core/player/player.h"
#include "editor/legend.h"
#include "editor/loader_screen.h"
#include "world/doors.h"

namespace umberlok {
namespace {

constexpr int LARGEST_SUPPLY = 99;

void handOutSupplies(const CustomLevel& level) {
    // A level that asks for 0 lives still gives 1, and one that asks for 500 gives 99.
    global.plife = std::clamp(parseInteger(level.lifeStart), 1, LARGEST_SUPPLY);
    global.bombs = std::clamp(parseInteger(level.bombStart), 0, LARGEST_SUPPLY);
    global.rope = std::clamp(parseInteger(level.ropeStart), 0, LARGEST_SUPPLY);
}

// The entrance that is labelled with the level just left, or else the one nearest the top left.
Point arrivalCell() {
    Point nearest = CustomLevel::cornerOf(0);
    double shortest = FAR_AWAY;
    for (const oEntrance& door : all<oEntrance>()) {
        // The search for entrances finds exits too, and nobody should arrive at one.
        if (door.is<oExit>()) continue;
        if (door.leadsTo == global.prevCustomLevel) return {door.x, door.y};
        if (const double distance = pointDistance(0, 0, door.x, door.y); distance < shortest) {
            shortest = distance;
            nearest = {door.x, door.y};
        }
    }
    return nearest;
}

}  // namespace

DEFINE_KIND(oLoadLevel, Instance);

// Every custom level is played as the first of the caves, and none reaches the records.
void oLoadLevel::create() {
    global.cleanSolids = false;
    global.keepScore = false;
    global.currLevel = 1;
    showMessage("", "", 0);
    if (global.customLevel) {
        continueRun();
    } else {
        global.prevCustomLevel.clear();
        spawn<oLevelMenu>();
    }
}

bool oLoadLevel::startRun(const std::string& name) {
    // Set before the level is looked for, so the menu offers this name again when it next opens.
    global.firstCustomLevel = name;
    const auto level = readLevel(name);
    if (!level) return false;
    global.customLevel = true;
    // Only the start of a run hands out supplies. continueRun() does not, so it leaves the counts
    // as they stand.
    handOutSupplies(*level);
    scrLoadLevel(name, *level);
    return true;
}

// A chain ends where it names a level that does not exist.
void oLoadLevel::continueRun() {
    const std::string name = global.nextCustomLevel;
    if (const auto level = global.testLevel.empty() ? readLevel(name) : readTestLevel()) {
        scrLoadLevel(name, *level);
    } else {
        goToRoom(rEndCustom);
    }
}

void oLoadLevel::scrLoadLevel(const std::string& name, const CustomLevel& level) {
    music = level.music;
    global.customLevelName = name;
    global.customLevelAuthor = level.author;
    global.nextCustomLevel = level.nextLevel;
    // The cells must be built before arrivalCell() looks for the doors among them.
    for (int index = 0; const CustomLevel::Cell& cell : level.levelArray) {
        scrCreateTileObj(cell, CustomLevel::cornerOf(index++));
    }

    const Point arrival = arrivalCell();
    spawn<oPlayer1>(arrival.x + 8, arrival.y + 8);
    // Only now, as arrivalCell() compares the labels with the level that was left.
    global.prevCustomLevel = name;
    spawn<oLevel>();
    spawn<oGame>();
    if (global.gamepad) global.gamepad->attackPressed = global.gamepad->startPressed = false;
}

bool scrTestLevel(const std::string& name, const CustomLevel& level) {
    // Written before any global changes, so that a failure leaves them as they were.
    if (!saveTestLevel(level)) return false;
    global.gameStart = true;
    global.customLevel = true;
    global.firstCustomLevel.clear();
    // continueRun() takes the level's name from the first, and reads the test file because the
    // second is not empty.
    global.nextCustomLevel = global.testLevel = name;
    handOutSupplies(level);
    goToRoom(rLoadLevel);
    return true;
}

}  // namespace umberlok
