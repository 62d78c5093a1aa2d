/*
 * Plays one launch of the game from a seed. The seed picks a start from a fixed list, a past and a
 * level are invented, and up to three rounds of playing and leaving a room follow. Playing,
 * standing by and leaving all run their frames through runFrame, which has the room checked after
 * each. Their loops stop once the session has ended or the frame limit is reached, while a failed
 * check or a room that cannot be left throws out of run.
 */
#include "soak/outing.h"

#include <stdexcept>

#include "core/common.h"
#include "core/game.h"
#include "core/player/player.h"
#include "editor/level_file.h"
#include "levelgen/features.h"
#include "soak/meddling.h"

namespace umberlok::soak {
namespace {

constexpr int LAST_LEVEL = 16;

// How long the doors are tried before the player is left to die, and how long any room may hold out.
constexpr int FRAMES_AT_DOORS = 600;
constexpr int FRAMES_TO_LEAVE = 6000;

// goTo and describe both read this in the order feature, room, level, and the first that is set
// wins. A room counts as unset while its name is empty.
struct Start {
    RoomId room;
    const LevelFeature* feature = nullptr;
    int level = 0;  // with neither of those
};

// Level 0 is the tutorial.
std::vector<Start> listStarts() {
    std::vector<Start> starts;
    for (int level = 0; level <= LAST_LEVEL; ++level) starts.push_back({.level = level});
    for (const LevelFeature& feature : levelFeatures()) starts.push_back({.feature = &feature});
    for (const RoomSource& source : allRooms()) {
        const RoomId room{source.name};
        if (std::ranges::count(std::array{rLevel, rLevel2, rLevel3, rOlmec, rTutorial, rStartUp}, room) > 0) continue;
        starts.push_back({.room = room});
    }
    starts.insert(starts.end(), 3, {.room = rLoadLevel});  // where anything can meet anything
    return starts;
}

// Built on the first call and kept, so the references that startOf hands out stay good. Seeds
// index this list, so adding or reordering starts changes what a given seed plays.
const std::vector<Start>& starts() {
    static const std::vector<Start> all = listStarts();
    return all;
}

// The stride mixes levels and scenes, so that a short soak has some of each.
const Start& startOf(std::uint64_t seed) {
    // Different remainders reach different starts unless the size of the list is a multiple of
    // 1009. With 100 starts, seeds 5 and 6 land on 45 and 54.
    constexpr std::size_t PRIME_STRIDE = 1009;
    return starts()[seed % starts().size() * PRIME_STRIDE % starts().size()];
}

void goTo(const Start& start, Session& session, Chance& chance) {
    if (start.feature) {
        start.feature->force();
        session.startLevel(chance.between(start.feature->firstLevel, start.feature->lastLevel));
    } else if (start.room.name.empty()) {
        session.startLevel(start.level);
    } else {
        session.enterRoom(start.room);
    }
}

SystemFacts anyMachine(Hands::Device device, Chance& chance) {
    constexpr Size DISPLAYS[] = {{640, 480}, {1920, 1080}, {1280, 1024}, {2400, 1080}};
    // Drawn for a desktop too, so the later draws do not shift with the device.
    const auto phone = chance.oneIn(2) ? SystemFacts::Android : SystemFacts::Ios;
    return {.type = device == Hands::TOUCH ? phone : SystemFacts::Desktop, .display = chance.pick(DISPLAYS)};
}

// Made to follow a complaint directly, hence the leading colon. A pause is told in place of the
// player's state.
std::string plight() {
    if (theGame() && theGame()->paused) return ": the game is paused";
    const oPlayer1* player = thePlayer();
    if (!player) return "";
    return ": the player shows " + std::string(player->picture->name) + " at " + formatNumber(player->x) + ", " +
           formatNumber(player->y) + " in state " + std::to_string(player->state) +
           (player->active ? "" : ", inactive");
}

}  // namespace

std::uint64_t Outing::seedAfter(std::uint64_t seed) {
    const std::uint64_t count = starts().size();
    // The first term is a multiple of the count, so the new seed has the remainder (seed + 1) %
    // count. With 100 starts, 205 is followed by a seed ending in 06. The shift leaves at most 40
    // bits, which keeps the product from wrapping and spoiling that remainder.
    return (Random(seed).next() >> 24) * count + (seed + 1) % count;
}

std::string Outing::describe(std::uint64_t seed) {
    const Start& start = startOf(seed);
    if (start.feature) return std::string(start.feature->name);
    return start.room.name.empty() ? "level " + std::to_string(start.level) : std::string(start.room.name);
}

// The members' order in the class matters: device_ is drawn from chance_, hands_ and session_ need
// device_, and firstBindings_ copies global once session_ is built but before run invents a past.
Outing::Outing(std::uint64_t seed, std::uint64_t mostFrames, Sightings& sightings)
    : seed_(seed),
      mostFrames_(mostFrames),
      chance_(~seed),
      device_(chance_.pick(std::array{Hands::KEYBOARD, Hands::KEYBOARD, Hands::PAD, Hands::TOUCH})),
      hands_(device_, Random(seed).next()),
      session_(anyMachine(device_, chance_), seed),
      watch_(sightings) {}

std::uint64_t Outing::run() {
    watch_.look();
    inventPast(chance_);
    inventLevel(chance_);
    goTo(startOf(seed_), session_, chance_);
    for (int rounds = chance_.between(1, 3); rounds > 0 && !isOver(); --rounds) {
        if (!thePlayer() && chance_.oneIn(4)) standBy();  // or a scene would always be skipped
        play(chance_.between(1, isLevel() || isRoom(rLevelEditor) ? 1500 : 400));
        if (chance_.oneIn(12)) standBy();
        leaveRoom();
    }
    play(30);
    return session_.frameCount();
}

void Outing::runFrame(const InputRecord& record) {
    session_.runFrame(record);
    watch_.look();
    if (chance_.oneIn(500)) paintScreen();
}

void Outing::play(int frames) {
    if (const auto names = levelNames();
        !names.empty() && !thePlayer() && (isRoom(rLoadLevel) || isRoom(rLevelEditor))) {
        hands_.type(chance_.oneIn(4) ? chance_.pick(names) : INVENTED_LEVEL);
    }
    for (; frames > 0 && !isOver(); --frames) {
        // Looked up anew for each frame, since the frame before may have removed the player.
        if (oPlayer1* player = thePlayer()) meddle(*player, chance_);
        runFrame(hands_.play());
    }
}

void Outing::standBy() {
    if (isRoom(rStars)) return;  // it sends keepers for as long as the player lives, by design
    const std::string name = room().name;
    LeakWatch leaks;
    // Eleven tides of 200 frames make 2200. A kind that is absent during the first tide has no
    // rise there, so its ten rises take until the eleventh.
    for (int frame = 0; frame < LeakWatch::FRAMES_A_TIDE * (LeakWatch::TIDES + 1) && !isOver(); ++frame) {
        runFrame(hands_.rest());
        // Counts from another room would not compare with those taken so far.
        if (room().name != name) return;
        leaks.look();
    }
}

void Outing::leaveRoom() {
    static_cast<Bindings&>(global) = firstBindings_;  // random ones may have put up and jump on one key
    const std::string name = room().name;
    for (int frame = 0; room().name == name && !isOver(); ++frame) {
        if (frame == FRAMES_TO_LEAVE) throw std::runtime_error(name + " cannot be left" + plight());
        tryToLeave(frame);
    }
}

void Outing::tryToLeave(int frame) {
    oPlayer1* player = thePlayer();
    if (player && !player->dead) {
        // Doors are sought at frames 0, 40, 80 and so on, and also right after a frame that began
        // with the player walking out.
        if (player->active && (wasInDoorway_ || frame % 40 == 0)) carryToDoor(*player, chance_);
        wasInDoorway_ = player->isWalkingOut();
        if (frame > FRAMES_AT_DOORS && !isHub()) global.plife = 0;
        // Up is tapped on even frames and let go on odd ones, so that each tap is a new press.
        runFrame(frame % 2 == 0 ? hands_.tap(global.keyUpVal) : hands_.rest());
    } else if (frame % 2 == 0) {
        const int back = theGame() ? global.keyStartVal : chance_.oneIn(2) ? Key::Escape : global.keyEscape;
        const bool paused = theGame() && theGame()->paused;
        // A paused game gets the start key alone, as back is that key whenever there is a game.
        // The int around 'N' gives the array one element type.
        runFrame(hands_.tap(paused ? back : chance_.pick(std::array{global.keyAttackVal, back, int{'N'}})));
    } else {
        runFrame(hands_.rest());
    }
}

}  // namespace umberlok::soak
