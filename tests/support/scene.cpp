/*
 * Runs the game frame by frame for tests and builds small rooms from drawings. Key changes wait in
 * the record until the next frame takes them, and the sounds that each frame starts are kept for
 * counting. A Scene turns its drawing into placements, enters the room and then removes the loose
 * things found there.
 */
#include "support/scene.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "core/game.h"
#include "core/level.h"
#include "engine/files.h"
#include "pictures/terrain.h"
#include "world/doors.h"
#include "world/terrain/blocks.h"
#include "world/terrain/climbing.h"
#include "world/terrain/liquids.h"
#include "world/terrain/push_block.h"
#include "world/traps/spikes.h"
#include "world/treasure/treasure.h"

namespace umberlok {

// The folder is declared before the session, so it is ready when the session starts and is removed
// only after the session has gone.
Game::Game(SystemFacts system, std::uint64_t seed) : session(std::move(system), seed) {}

void Game::run(int frames) {
    for (int i = 0; i < frames; ++i) {
        session.runFrame(record);
        // A key change counts for one frame. Left in the record, it would be sent again with the
        // next.
        record.clearChanges();
        for (const SoundCommand& command : session.soundCommands()) {
            if (command.action == SoundCommand::Play || command.action == SoundCommand::Loop)
                heard_.push_back(command.sound);
        }
    }
}

void Game::hold(std::initializer_list<int> keys, int frames) {
    for (const int key : keys) press(key);
    run(frames);
    // The releases only wait in the record here, so the keys are still down when this returns.
    for (const int key : keys) release(key);
}

int Game::timesHeard(Sound sound) const {
    return static_cast<int>(std::ranges::count(heard_, sound));
}

Scene::Scene(std::string_view map, std::uint64_t seed) : Game({}, seed) {
    const std::map<char, const KindInfo*> legend{
        {'#', &kindOf<oBrick>()},     {'P', &kindOf<oPushBlock>()}, {'L', &kindOf<oLadderOrange>()},
        {'T', &kindOf<oLadderTop>()}, {'w', &kindOf<oWaterSwim>()}, {'~', &kindOf<oLava>()},
        {'^', &kindOf<oSpikes>()},    {'E', &kindOf<oExit>()},      {'I', &kindOf<oEntrance>()},
    };
    Room level{.name = std::string(rLevel.name), .follows = &kindOf<oPlayer1>(), .borderY = 96};
    std::optional<Point> start;
    Point cell;
    for (const std::string& line : splitLines(map)) {
        const std::size_t bar = line.find('|');
        // A line without a bar takes up no row, so the line breaks around a raw string do no harm.
        if (bar == line.npos) continue;
        cell.x = 0;
        for (const char key : line.substr(bar + 1, line.rfind('|') - bar - 1)) {
            if (key == '@') {
                // The player is placed by the middle of a cell, the rest by its top left corner:
                // an '@' in the second column of the first row stands at (24, 8).
                start = {cell.x + 8, cell.y + 8};
            } else if (key != ' ') {
                // A character that the legend lacks makes at() throw, so a typing slip cannot pass
                // as empty space.
                level.placements.push_back({legend.at(key), cell, key == '#' ? sBrick : Picture{}});
            }
            cell.x += CELL;
        }
        cell.y += CELL;
        // The room only grows from its default size, so a small drawing does not shrink it.
        level.width = std::max(level.width, toPixel(cell.x));
        level.height = std::max(level.height, toPixel(cell.y));
    }
    if (start) level.placements.push_back({&kindOf<oPlayer1>(), *start});
    level.placements.push_back({&kindOf<oGame>()});
    level.placements.push_back({&kindOf<oLevel>()});

    global.keepScore = true;
    global.firstTime = false;
    session.enterRoom(std::move(level));

    // Whatever chance has buried in the bricks.
    destroyAll<oTreasure>();
    destroyAll<Carryable>();
}

std::string shownMessage() {
    if (global.messageTimer <= 0) return "";
    const auto joined = [](const auto& parts) { return std::accumulate(parts.begin(), parts.end(), std::string()); };
    const std::string second = joined(global.message2);
    // The parts of a message are joined without a gap: "A" and "B" over "C" give "AB / C".
    return joined(global.message) + (second.empty() ? "" : " / " + second);
}

}  // namespace umberlok
