// The search must never be kinder than the game, so the real player makes each of its moves here.

#include "crossing/moves.h"

#include <algorithm>

#include "crossing/search.h"
#include "support/scene.h"
#include "world/doors.h"
#include "world/effects/explosion.h"
#include "world/items/bomb.h"
#include "world/terrain/blocks.h"
#include "world/terrain/climbing.h"
#include "world/terrain/ice.h"
#include "world/terrain/trees.h"
#include "world/traps/footing.h"

namespace umberlok::crossing {
namespace {

Spot spotOf(const Instance& instance) {
    return spotAt(instance.x, instance.y);
}

// The cells of one move, with rock close over them and a pit under them.
class Course {
public:
    // The middle of 17 columns, so that a move has the same eight cells to either side when it is
    // mirrored. The four rows above leave room for jumps.
    static constexpr Spot START{8, 4};

    // Starts from solid rock and carves. The order matters: the pit is dug under the whole way
    // first, then the move's own rock is put back where the digging took it, then the ground under
    // the goal is filled up, and the start is drawn last over all of it.
    Course(const Move& move, Stance stance, int facing, int drop) : facing_(facing) {
        std::vector<std::string> rows(16, std::string(17, '#'));
        const auto cell = [&](Spot spot) -> char& { return rows[spot.y][spot.x]; };
        goal = placed(move.end + Spot{0, drop});
        for (const Spot offset : move.open) way.push_back(placed(offset));
        // The fall after the move, from its end down to the goal. With a drop of 0 this adds just
        // the end itself.
        for (Spot spot = placed(move.end); spot.y <= goal.y; ++spot.y) way.push_back(spot);
        for (Spot spot : way) {
            // The loop works on a copy of the spot, so way keeps the cells of the move and not
            // those of the pit. Row 15 stays rock, as a floor to the pit.
            for (; spot.y < 15; ++spot.y) cell(spot) = ' ';
        }
        for (const Spot offset : move.solid) cell(placed(offset)) = '#';
        for (Spot spot = goal + DOWN; spot.y < 15; ++spot.y) cell(spot) = '#';
        cell(START) = stance == CLIMBING ? 'L' : stance == SWIMMING ? 'w' : ' ';
        // A climber or swimmer gets a second cell of ladder or water below the first, in place of
        // ground.
        cell(START + DOWN) = stance == STANDING ? '#' : cell(START);
        // Added after the digging, which would otherwise have taken the ground from under the
        // start.
        way.push_back(START);
        if (stance != STANDING) way.push_back(START + DOWN);
        for (const std::string& row : rows) map += '|' + row + "|\n";
    }

    bool isOffCourse(Spot spot) const {
        // Between walls, any cell that is not part of the way is a miss. On lone footing there are
        // no walls to keep to, so only depth counts: with the start in row 4 and a goal in row 3,
        // the footing is in rows 5 and 4, and the player has fallen past it from row 6 on.
        return footing ? spot.y > std::max(START.y, goal.y) + 1 : std::ranges::count(way, spot) == 0;
    }

    std::string map;
    std::vector<Spot> way;
    Spot goal;
    const KindInfo* footing = nullptr;  // if set, it is all the terrain that there is

private:
    // Mirrors columns but not rows: facing left, an offset of {2, -1} leads from {8, 4} to {6, 3}.
    Spot placed(Spot offset) const { return START + Spot{offset.x * facing_, offset.y}; }

    int facing_;
};

// The same move with no wall to stop an overshoot: nothing but a cell of some stuff to leave and one to land on.
void clearAllButFooting(const Course& course) {
    // Raised before the solids go, so that each destroy runs with it set.
    global.cleanSolids = true;
    destroyAll<oSolid>();
    for (const Spot spot : {Course::START + DOWN, course.goal + DOWN})
        spawn(*course.footing, spot.x * CELL, spot.y * CELL);
}

// Frames, counted from the moment the player heads off.
struct Timing {
    // May be negative, for a jump that is pressed before the player starts to steer.
    int jumpAt = 0;
    // Zero means a move without a jump.
    int jumpFor = 0;
    int steerFor = 0;
};

// Plays a fresh player, who climbs any ledge that it catches, or else lets go of the one that it crawled over.
bool attempt(Scene& scene, const Course& course, Gait gait, int ahead, Timing timing) {
    // All attempts of a course share one scene, so everything that an earlier one may have changed
    // is put back here: the player, the footing, the life and the keys.
    destroyAll<oPlayer1>();
    if (course.footing) clearAllButFooting(course);
    global.plife = 4;
    auto& player = spawn<oPlayer1>(Course::START.x * CELL + 8, Course::START.y * CELL + 8);
    for (const int key : {ahead, +Key::Jump, +Key::Run, +Key::Down}) scene.release(key);
    // Two frames of Up let a player who starts on a ladder take hold of it.
    scene.hold(Key::Up, 2);

    const auto set = [&](int key, bool down) { down ? scene.press(key) : scene.release(key); };
    // Any negative value means that no ledge has been caught. This one is low enough for the test
    // below, which wants 20 frames since the last catch, to pass from the first frame.
    int caughtAt = -100;
    // Starts early if the jump does, so that frame 0 is still the first one of steering: with
    // jumpAt at -4 the loop begins at -4.
    for (int frame = std::min(0, timing.jumpAt); frame < 90; ++frame) {
        // Hanging on does not count as a new catch until more than 20 frames have gone by, so a
        // catch at 30 can be renewed from 51 on, if the first try to leave the ledge failed.
        if (player.state == oCharacter::HANGING && frame > caughtAt + 20) caughtAt = frame;
        // After a catch at 30 this holds for frames 31 to 41. Jump is kept up on frame 30 itself,
        // so that 31 is a fresh press. In a crawl Down stays held to frame 32, and together with
        // Jump it makes the player let go instead of climbing up.
        const bool leavesLedge = frame > caughtAt && frame < caughtAt + 12;
        // Before a catch the steering follows the timing. After one it lasts until the player is
        // over the goal's column, so that the climb does not carry past it.
        const bool steers =
            caughtAt < 0 ? frame >= 0 && frame < timing.steerFor : leavesLedge && spotOf(player).x != course.goal.x;
        set(ahead, gait == Gait::Crawl ? caughtAt < 0 : steers);
        set(Key::Jump,
            leavesLedge || (frame >= timing.jumpAt && frame < timing.jumpAt + timing.jumpFor && frame != caughtAt));
        set(Key::Run, gait == Gait::Run);
        set(Key::Down, gait == Gait::Crawl && (caughtAt < 0 || frame < caughtAt + 3));
        scene.run();
        // Leaving the drawn cells for even one frame fails the attempt, which is what shows that
        // the move needs no more room than its drawing.
        if (player.stunned || course.isOffCourse(spotOf(player))) return false;
        if (spotOf(player) == course.goal && player.isOnGround()) {
            for (const int key : {ahead, +Key::Jump, +Key::Run, +Key::Down}) scene.release(key);
            // Lone footing has to hold for 12 more frames with all keys up, since the player may
            // slide off ice and a falling block may give way.
            scene.run(course.footing ? 12 : 1);
            return !player.stunned && (!course.footing || player.isOnGround());
        }
    }
    return false;
}

// Several timings must work, since a move that only one allows is no move for a human.
bool canBeMade(const Move& move, Stance stance, int facing, int drop, const KindInfo* footing = nullptr) {
    constexpr int ENOUGH = 3;
    Course course(move, stance, facing, drop);
    course.footing = footing;
    Scene scene(course.map);
    int made = 0;
    // The full jump comes first, then none, then short ones. Each of the three real jumps is tried
    // at 13 moments and the missing one once, with 28 lengths of steering, so a move that cannot
    // be made costs 40 times 28, or 1120 attempts.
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
            // stances is a set of bits, and a move is tried from each one that it names.
            if (!(move.stances & stance)) continue;
            EXPECT_TRUE(canBeMade(move, stance, 1, 0)) << move.name << ", from stance " << stance;
            // The leftward run also adds the deepest fall that the move allows, so two runs cover
            // both directions and both drops.
            EXPECT_TRUE(canBeMade(move, stance, -1, move.fallAfter))
                << move.name << ", and fall, from stance " << stance;
        }
    }
}

TEST(Moves, AndKeepsItsFeetBetweenTwoLoneCellsOfAnyStuff) {
    for (const KindInfo* stuff :
         {&kindOf<oBrickSmooth>(), &kindOf<oIce>(), &kindOf<oThinIce>(), &kindOf<oDarkFall>()}) {
        for (const Move& move : moves()) {
            const bool isTooSlow = move.gait == Gait::Crawl && stuff == &kindOf<oDarkFall>();  // as the search knows
            if (!(move.stances & STANDING) || isTooSlow) continue;
            EXPECT_TRUE(canBeMade(move, STANDING, 1, 0, stuff)) << move.name << ", on " << stuff->name;
        }
    }
}

// The search must find a way from the player to the exit, which the keys then take, unharmed.
void expectBothCross(Scene& scene, const std::function<void()>& play, Supplies supplies = {}) {
    // The search goes first, on the untouched room, because play may push blocks or use up a rope.
    const Spot goal = spotOf(Game::only<oExit>());
    EXPECT_TRUE(findWay(Terrain::ofCurrentRoom(), spotOf(scene.player()), goal, supplies));
    play();
    EXPECT_TRUE(scene.runUntil([&] { return spotOf(scene.player()) == goal && scene.player().isOnGround(); }, 90));
    scene.run(2);
    // The life that the player started with, so nothing on the way has hurt.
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
        // One frame without Jump, so that the next hold is a new press and leaps off the ladder's
        // top.
        scene.run();
        scene.hold(Key::Jump, 8);
    });
}

TEST(Moves, DropThroughABranchAndCatchAVineToBreakALongFall) {
    Scene scene("|#@#|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|# #|\n|#E#|\n|###|");
    // The exit lies twelve rows below the start. The vine in row 7 splits that into a fall of
    // about seven rows, caught with Up, and one of five.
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
        // Right stays pressed against the trunk throughout. The four frames between jumps let go
        // of Jump, so that each hold is a new press.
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
        // Long enough to fall ten rows and sink to the bottom, the only row of water that joins
        // the two shafts.
        scene.run(90);
        scene.hold(Key::Right, 30);
        scene.press(Key::Right);
        for (int strokes = 0; strokes < 5; ++strokes) {
            scene.run(2);
            scene.hold(Key::Jump, 8);
        }
    });
}

TEST(Moves, OneCellOfWaterBreaksAnyFall) {
    std::string map = "|#@#|\n";
    for (int row = 0; row < 20; ++row) map += "|# #|\n";
    Scene scene(map + "|#w#|\n|###|");
    // The ten starting heights, 8 to 17, meet the surface in each way that steps of 10 pixels can.
    for (int lower = 0; lower < 10; ++lower) {  // it falls 10 pixels a frame
        scene.player().y = 8 + lower;
        scene.run(70);
        EXPECT_TRUE(scene.player().swimming);
        EXPECT_EQ(global.plife, 4) << lower;
    }
}

TEST(Moves, ThrowARopeAndClimbItsWholeLength) {
    Scene scene(R"(
        |####|
        |#  #|
        |# E#|
        |# ##|
        |# ##|
        |# ##|
        |# ##|
        |# ##|
        |# ##|
        |# ##|
        |#@##|
        |####|)");
    const auto play = [&] {
        scene.run(2);
        scene.tap(Key::Rope);
        // The rope needs this time to fly up and unroll before it can be climbed.
        scene.run(60);
        scene.hold(Key::Up, 120);
        scene.press(Key::Right);
        for (int jumps = 0; jumps < 2; ++jumps) {
            scene.run(4);
            scene.hold(Key::Jump, 12);
        }
    };
    expectBothCross(scene, play, {.ropes = 1});
}

TEST(Moves, LayARopeOverAnEdgeAndDropFromItsEnd) {
    std::string map = "|#  #|\n|#@ #|\n";
    for (int row = 0; row < 12; ++row) map += "|## #|\n";
    Scene scene(map + "|##E#|\n|####|");
    const auto play = [&] {
        scene.hold(Key::Right, 2);
        // Down stays pressed from here on. It makes the rope go over the edge instead of up, and
        // later takes the player down it and off its end.
        scene.press(Key::Down);
        scene.run(10);
        scene.tap(Key::Rope);
        scene.run(30);
        scene.hold(Key::Right, 30);
        scene.run(120);
    };
    expectBothCross(scene, play, {.ropes = 1});
}

TEST(Moves, ABombOnTheFloorClearsThreeColumnsAndTwoRowsDown) {
    Scene scene(R"(
        |#####|
        |#####|
        |## ##|
        |#####|
        |#####|
        |#####|)");
    spawn<oBomb>(2 * CELL + 8, 2 * CELL + 12).light();
    EXPECT_TRUE(scene.runUntil([] { return !exists<oBomb>() && !exists<oExplosion>(); }));
    // The bomb lies in column 2, row 2. The box covers columns 1 to 3 and rows 1 to 4, so one row
    // above the bomb must be gone as well as two below.
    EXPECT_FALSE(findIn<oSolid>(CELL, CELL, 4 * CELL - 1, 5 * CELL - 1));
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
    // Holding Right is enough: it keeps the fall off the lava in column 1, lands in column 2 and
    // goes on through the spikes, which do no harm from the side.
    expectBothCross(scene, [&] { scene.press(Key::Right); });
}

TEST(Moves, PushABlockOutOfTheWay) {
    Scene scene(R"(
        |#######|
        |#@P  E#|
        |#### ##|
        |#######|)");
    // The block slides from column 2 to column 4, drops into the hole there and fills it, and the
    // player walks over it to the exit.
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
        // Both searches run on the same terrain, so the supplies alone make the difference.
        EXPECT_FALSE(findWay(terrain, spotOf(scene.player()), goal)) << map;
        EXPECT_TRUE(findWay(terrain, spotOf(scene.player()), goal, needed)) << map;
    }
}

TEST(Search, BarsLavaTheVoidSpikesAndAJammedBlock) {
    // In turn: a lava pit six cells wide, the same gap with no floor, spikes that are fallen on
    // from above, and a block that cannot move because another stands behind it.
    for (const char* map : {"|        |\n|        |\n|@      E|\n|#~~~~~~#|\n|########|",
                            "|        |\n|        |\n|@      E|\n|#      #|", "|#@ ###|\n|## ###|\n|##^ E#|\n|######|",
                            "|######|\n|#@PPE#|\n|######|"}) {
        Scene scene(map);
        EXPECT_FALSE(findWay(Terrain::ofCurrentRoom(), spotOf(scene.player()), spotOf(Game::only<oExit>()))) << map;
    }
}

}  // namespace
}  // namespace umberlok::crossing
