// The search must never be kinder than the game, so the real player makes each of its moves here.

#include "crossing/moves.h"

#include <algorithm>

#include "crossing/search.h"
#include "support/scene.h"
#include "world/doors.h"
#include "world/terrain/climbing.h"
#include "world/terrain/trees.h"

namespace umberlok::crossing {
namespace {

Spot spotOf(const Instance& instance) {
    return spotAt(instance.x, instance.y);
}

// The cells of one move, with rock close over them and a pit under them.
class Course {
public:
    static constexpr Spot START{8, 4};

    Course(const Move& move, Stance stance, int facing, int drop) : facing_(facing) {
        std::vector<std::string> rows(16, std::string(17, '#'));
        const auto cell = [&](Spot spot) -> char& { return rows[spot.y][spot.x]; };
        goal = placed(move.end + Spot{0, drop});
        for (const Spot offset : move.open) way.push_back(placed(offset));
        for (Spot spot = placed(move.end); spot.y <= goal.y; ++spot.y) way.push_back(spot);
        for (Spot spot : way) {
            for (; spot.y < 15; ++spot.y) cell(spot) = ' ';
        }
        for (const Spot offset : move.solid) cell(placed(offset)) = '#';
        for (Spot spot = goal + DOWN; spot.y < 15; ++spot.y) cell(spot) = '#';
        cell(START) = stance == CLIMBING ? 'L' : stance == SWIMMING ? 'w' : ' ';
        cell(START + DOWN) = stance == STANDING ? '#' : cell(START);
        way.push_back(START);
        if (stance != STANDING) way.push_back(START + DOWN);
        for (const std::string& row : rows) map += '|' + row + "|\n";
    }

    std::string map;
    std::vector<Spot> way;
    Spot goal;

private:
    Spot placed(Spot offset) const { return START + Spot{offset.x * facing_, offset.y}; }

    int facing_;
};

// Frames, counted from the moment the player heads off.
struct Timing {
    int jumpAt = 0;
    int jumpFor = 0;
    int steerFor = 0;
};

// Plays a fresh player, who climbs any ledge that it catches, or else lets go of the one that it crawled over.
bool attempt(Scene& scene, const Course& course, Gait gait, int ahead, Timing timing) {
    destroyAll<oPlayer1>();
    global.plife = 4;
    auto& player = spawn<oPlayer1>(Course::START.x * CELL + 8, Course::START.y * CELL + 8);
    for (const int key : {ahead, +Key::Jump, +Key::Run, +Key::Down}) scene.release(key);
    scene.hold(Key::Up, 2);

    const auto set = [&](int key, bool down) { down ? scene.press(key) : scene.release(key); };
    int caughtAt = -100;
    for (int frame = std::min(0, timing.jumpAt); frame < 90; ++frame) {
        if (player.state == oCharacter::HANGING && frame > caughtAt + 20) caughtAt = frame;
        const bool leavesLedge = frame > caughtAt && frame < caughtAt + 12;
        const bool steers = frame >= 0 && frame < timing.steerFor;
        set(ahead, gait == Gait::Crawl ? caughtAt < 0 : steers || leavesLedge);
        set(Key::Jump,
            leavesLedge || (frame >= timing.jumpAt && frame < timing.jumpAt + timing.jumpFor && frame != caughtAt));
        set(Key::Run, gait == Gait::Run);
        set(Key::Down, gait == Gait::Crawl && (caughtAt < 0 || frame < caughtAt + 3));
        scene.run();
        if (player.stunned || std::ranges::count(course.way, spotOf(player)) == 0) return false;
        if (spotOf(player) == course.goal && player.isOnGround()) {
            scene.run();
            return !player.stunned;
        }
    }
    return false;
}

// Several timings must work, since a move that only one allows is no move for a human.
bool canBeMade(const Move& move, Stance stance, int facing, int drop) {
    constexpr int ENOUGH = 3;
    const Course course(move, stance, facing, drop);
    Scene scene(course.map);
    int made = 0;
    for (const int jumpFor : {12, 0, 1, 4}) {
        for (int jumpAt = -4; jumpAt <= (jumpFor > 0 ? 8 : -4); ++jumpAt) {
            for (int steerFor = 30; steerFor > 2; --steerFor) {
                made +=
                    attempt(scene, course, move.gait, facing < 0 ? Key::Left : Key::Right, {jumpAt, jumpFor, steerFor});
                if (made == ENOUGH) return true;
            }
        }
    }
    return false;
}

TEST(Moves, TheRealPlayerMakesEachOneInNoMoreRoomThanItsDrawing) {
    for (const Move& move : moves()) {
        for (const Stance stance : {STANDING, CLIMBING, SWIMMING}) {
            if (!(move.stances & stance)) continue;
            EXPECT_TRUE(canBeMade(move, stance, 1, 0)) << move.name << ", from stance " << stance;
            EXPECT_TRUE(canBeMade(move, stance, -1, move.fallAfter))
                << move.name << ", and fall, from stance " << stance;
        }
    }
}

// The search must find a way from the player to the exit, which the keys then take, unharmed.
void expectBothCross(Scene& scene, const std::function<void()>& play) {
    const Spot goal = spotOf(Game::only<oExit>());
    EXPECT_TRUE(findWay(Terrain::ofCurrentRoom(), spotOf(scene.player()), goal));
    play();
    EXPECT_TRUE(scene.runUntil([&] { return spotOf(scene.player()) == goal && scene.player().isOnGround(); }, 90));
    scene.run(2);
    EXPECT_EQ(global.plife, 4);
}

TEST(Moves, ClimbALadderThroughItsTop) {
    Scene scene(R"(
        |###|
        |#E#|
        |#T#|
        |#L#|
        |#L#|
        |#@#|
        |###|)");
    expectBothCross(scene, [&] {
        scene.hold({Key::Up, Key::Jump}, 70);
        scene.run();
        scene.hold(Key::Jump, 8);
    });
}

TEST(Moves, DropThroughABranchAndCatchAVineToBreakALongFall) {
    Scene scene("|#@#|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|#E#|\n|###|");
    spawn<oTreeBranch>(16, 16);
    spawn<oVine>(16, 16 * 7);
    expectBothCross(scene, [&] {
        scene.run(2);
        scene.hold(Key::Down, 2);
        scene.hold(Key::Up, 20);
        scene.hold(Key::Down, 40);
    });
}

TEST(Moves, ScaleATreeTrunk) {
    Scene scene(R"(
        |####|
        |#  #|
        |# E#|
        |#  #|
        |#  #|
        |#  #|
        |#  #|
        |#@ #|
        |####|)");
    for (int row = 3; row <= 7; ++row) spawn<oTree>(32, 16 * row);
    spawn<oLeaves>(16, 48);
    expectBothCross(scene, [&] {
        scene.press(Key::Right);
        for (int jumps = 0; jumps < 7; ++jumps) {
            scene.run(4);
            scene.hold(Key::Jump, 10);
        }
    });
}

TEST(Moves, PlungeFromAnyHeightAndSwimUnderAWall) {
    Scene scene(R"(
        |#@####|
        |# ####|
        |# ####|
        |# ####|
        |# ####|
        |# ####|
        |# ####|
        |# ####|
        |# #  #|
        |# # E#|
        |#w#w##|
        |#w#w##|
        |#www##|
        |######|)");
    expectBothCross(scene, [&] {
        scene.run(90);
        scene.hold(Key::Right, 30);
        scene.press(Key::Right);
        for (int strokes = 0; strokes < 5; ++strokes) {
            scene.run(2);
            scene.hold(Key::Jump, 8);
        }
    });
}

TEST(Moves, SteerOntoALedgeAndWalkThroughSpikes) {
    Scene scene(R"(
        |#@###|
        |# ###|
        |# ###|
        |# ###|
        |# ###|
        |#  ##|
        |#  ^E#|
        |#~####|
        |######|)");
    expectBothCross(scene, [&] { scene.press(Key::Right); });
}

TEST(Moves, PushABlockOutOfTheWay) {
    Scene scene(R"(
        |#######|
        |#@P  E#|
        |#### ##|
        |#######|)");
    expectBothCross(scene, [&] { scene.press(Key::Right); });
}

TEST(Search, FindsNoWayPastWhatStopsThePlayerButByTheRightSupplies) {
    struct Case {
        const char* map;
        Supplies needed;
    };
    const Case cases[] = {
        {"|#  #|\n|# E#|\n|# ##|\n|# ##|\n|#@##|\n|####|", {.ropes = 1}},                    // a wall of three
        {"|#####|\n|#@#E#|\n|#####|\n|#####|\n|#####|\n|#####|", {.bombs = 1}},              // a wall
        {"|@ |\n|# |\n|# |\n|# |\n|# |\n|# |\n|# |\n|# |\n|# |\n|#E|\n|##|", {.ropes = 1}},  // a fall of nine
    };
    for (const auto& [map, needed] : cases) {
        Scene scene(map);
        const Terrain terrain = Terrain::ofCurrentRoom();
        const Spot goal = spotOf(Game::only<oExit>());
        EXPECT_FALSE(findWay(terrain, spotOf(scene.player()), goal)) << map;
        EXPECT_TRUE(findWay(terrain, spotOf(scene.player()), goal, needed)) << map;
    }
}

TEST(Search, BarsLavaTheVoidSpikesAndAJammedBlock) {
    for (const char* map : {"|        |\n|        |\n|@      E|\n|#~~~~~~#|\n|########|",
                            "|        |\n|        |\n|@      E|\n|#      #|", "|#@ ###|\n|## ###|\n|##^ E#|\n|######|",
                            "|######|\n|#@PPE#|\n|######|"}) {
        Scene scene(map);
        EXPECT_FALSE(findWay(Terrain::ofCurrentRoom(), spotOf(scene.player()), spotOf(Game::only<oExit>()))) << map;
    }
}

}  // namespace
}  // namespace umberlok::crossing
