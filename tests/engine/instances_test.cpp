/*
 * Checks how the engine creates, finds, runs, draws and destroys the objects of a room, using
 * small kinds made for the purpose. A Witness writes the calls it receives into the shared events
 * list, from which a test reads their order and number. Its duringStep and duringAlarm let a test
 * act in the middle of a frame. The Block kinds are mainly targets for queries, contacts and
 * drawing. The fixture enters a bare room and clears the list before each test.
 */
#include <gmock/gmock.h>

#include "pictures/effects.h"
#include "pictures/terrain.h"
#include "support/scene.h"

namespace umberlok {
namespace {

using testing::ElementsAre;

// Shared by all Witnesses and outlives a single test, which is why the fixture empties it.
std::vector<std::string> events;

class Block : public Instance {};
class Ore : public Block {};
class Loose : public Block {};
class Blast : public Block {};

// Asks about its own kind while it is being created.
class Newcomer : public Block {
public:
    // Runs when the instance already has its position and is already known to the queries, so it
    // counts and finds itself.
    void create() override {
        countedAtCreation = count<Newcomer>();
        foundAtCreation = findAt<Newcomer>(x, y) == this;
    }

    int countedAtCreation = 0;
    bool foundAtCreation = false;
};

// Writes down what happens to it, and does whatever a test asks in its step and alarms.
class Witness : public Instance {
public:
    void beginStep() override { note("begin"); }
    void onAlarm(int which) override {
        note("alarm " + std::to_string(which));
        if (duringAlarm) duringAlarm();
    }
    void onKey(const KeyEvent& /*event*/) override { note("key"); }
    // The function is taken out of the member before it is called, so it runs in one step only and
    // may set a new one. duringAlarm stays in place and runs at each alarm.
    void step() override {
        note("step");
        if (duringStep) std::exchange(duringStep, nullptr)();
    }
    void leftRoom() override { note("left"); }
    void endStep() override { note("end"); }
    void draw() override { note("draw"); }
    void drawScreen() override { note("screen"); }
    void animationEnd() override { note("wrap"); }
    void onDestroy() override { note("destroy"); }
    void roomEnd() override { note("room end"); }

    void meetBlock(Block& /*block*/) { note("block"); }
    void meetOre(Ore& /*ore*/) { note("ore"); }

    std::string name;
    std::function<void()> duringStep;
    std::function<void()> duringAlarm;

private:
    void note(const std::string& what) { events.push_back(name + what); }
};

DEFINE_KIND(Block, Instance).picture(sBlock).fixed();
// Without settings of its own a kind takes its parent's, so an Ore has the 16 pixel picture of a
// Block.
DEFINE_KIND(Ore, Block);
DEFINE_KIND(Loose, Block).fixed(false);
DEFINE_KIND(Blast, Block).picture(sExplosion).fixed(false);
DEFINE_KIND(Newcomer, Block);
// An Ore is also a Block, so one touching Ore calls both handlers. The frame test expects the
// block note first although meetOre is registered first: the order here does not decide.
DEFINE_KIND(Witness, Instance).picture(sBlock).meets(&Witness::meetOre).meets(&Witness::meetBlock);

class Instances : public testing::Test {
protected:
    Instances() {
        game.session.enterRoom(Room{.name = "test"});
        events.clear();
    }

    // Compares whole strings, so a named Witness is counted apart: "alarm 5" does not match "late
    // alarm 5".
    static int times(const std::string& event) { return static_cast<int>(std::ranges::count(events, event)); }

    Game game;
};

TEST_F(Instances, AFrameRunsItsPhasesInOrder) {
    // An alarm set to 1 goes off in the very next frame. The name is left empty, so the notes
    // appear without a prefix.
    spawn<Witness>().alarm[3] = 1;
    spawn<Ore>(15, 15);
    spawn<Block>(16, 0);  // adjacent is not touching
    game.tap('K');
    EXPECT_THAT(events,
                ElementsAre("begin", "alarm 3", "key", "step", "block", "ore", "end", "draw", "screen", "wrap"));
}

TEST_F(Instances, AnAlarmWaitsItsFullTimeEvenWhenAnotherAlarmSetsIt) {
    auto& early = spawn<Witness>();
    auto& late = spawn<Witness>();
    late.name = "late ";
    early.alarm[0] = 2;
    // An alarm set to 0 never goes off, which is why the two alarms of early add up to 1 at the
    // end.
    early.alarm[1] = 0;
    // Set in the second frame, while alarms are being handled. Although late is the younger
    // instance, its alarm must not be counted down in that same pass, so it goes off in the third
    // frame.
    early.duringAlarm = [&] { late.alarm[5] = 1; };

    game.run(2);
    EXPECT_EQ(times("alarm 0"), 1);
    EXPECT_EQ(times("late alarm 5"), 0);
    game.run();
    EXPECT_EQ(times("late alarm 5"), 1);
    game.run(50);
    EXPECT_EQ(times("alarm 0") + times("alarm 1"), 1);
    EXPECT_EQ(early.alarm[0], Instance::ALARM_IDLE);
}

TEST_F(Instances, ANewcomerJoinsTheLaterPhasesOfItsFrame) {
    spawn<Witness>().duringStep = [] { spawn<Witness>().name = "new "; };
    game.run();
    EXPECT_EQ(times("new step"), 0);
    EXPECT_EQ(times("new end"), 1);
}

TEST_F(Instances, AReactivatedInstanceWaitsForTheNextPhase) {
    auto& keeper = spawn<Witness>();
    spawn<Witness>(40, 0).name = "sleeper ";
    deactivateAllExcept(keeper);
    // The sleeper is younger than the keeper and would step after it, but who steps was settled
    // before the phase began. The end phase is the first to include it.
    keeper.duringStep = [] { activateAll(); };
    game.run();
    EXPECT_EQ(times("sleeper step"), 0);
    EXPECT_EQ(times("sleeper end"), 1);
}

TEST_F(Instances, AnInstanceCountsFromItsCreationAndAPassSeesNoLaterChange) {
    const auto& earlier = spawn<Newcomer>(50, 50);
    const auto& newcomer = spawn<Newcomer>(100, 100);
    EXPECT_EQ(newcomer.countedAtCreation, 2);
    EXPECT_TRUE(newcomer.foundAtCreation);

    auto& first = spawn<Block>(0, 0);
    auto& derived = spawn<Ore>(32, 0);
    auto& doomed = spawn<Block>(64, 0);
    std::vector<const Instance*> passed;
    // The pass goes by age and includes derived kinds. What is spawned on the way is not visited,
    // and what is destroyed before its turn is skipped, so doomed is missing from the result.
    for (const Block& block : all<Block>()) {
        passed.push_back(&block);
        if (&block == &first) {
            doomed.destroy();
            spawn<Block>(96, 0);
        }
    }
    EXPECT_THAT(passed, ElementsAre(&earlier, &newcomer, &first, &derived));
    EXPECT_EQ(firstExactly<Ore>(), &derived);
}

TEST_F(Instances, TheNearestIsFoundByOriginsIncludingTheAskerAndTheOldestOfEquals) {
    auto& asker = spawn<Loose>(0, 0);
    auto& older = spawn<Block>(10, 0);
    // Its mask reaches from -10 to 6 and covers the point 0, yet by origins it is as far away as
    // the block at 10, so the older of the two wins.
    spawn<Loose>(-10, 0);
    EXPECT_EQ(nearest<Block>(asker.x, asker.y), &asker);
    asker.destroy();
    EXPECT_EQ(nearest<Block>(0, 0), &older);
}

TEST_F(Instances, DestructionIsImmediateAndHappensOnce) {
    auto& killer = spawn<Witness>();
    auto& victim = spawn<Witness>(40, 0);
    victim.name = "victim ";
    const Ref<Witness> link = &victim;
    killer.duringStep = [&] {
        // The victim leaves counts, searches and links at once, but the object itself can still be
        // read until the step is over, as the second call and victim.x below require.
        victim.destroy();
        victim.destroy();
        EXPECT_FALSE(link);
        EXPECT_EQ(count<Witness>(), 1);
        EXPECT_EQ(findAt<Witness>(victim.x, victim.y), nullptr);
    };
    game.run();
    EXPECT_EQ(times("victim destroy"), 1);
    EXPECT_EQ(times("victim step"), 0);
}

TEST_F(Instances, LeavingARoomDestroysNothingAndTheLastRequestWins) {
    const Ref<Witness> link = &spawn<Witness>();
    link->duringStep = [] {
        // A request only notes the target, so the second one replaces the first.
        goToRoom(rTitle);
        goToRoom(rSplash);
    };
    game.tap('K');
    EXPECT_TRUE(isRoom(rSplash));
    EXPECT_EQ(events.back(), "room end");
    EXPECT_EQ(times("destroy"), 0);
    EXPECT_FALSE(link);
    EXPECT_FALSE(input().keyPressed('K'));
}

TEST_F(Instances, OnlyWhatHasBeenInsideCanLeaveTheRoom) {
    auto& visitor = spawn<Witness>(-40, 0);
    // The check precedes the move and so sees the frames before it. At -15 one column of the 16
    // pixel mask is inside. At -16 it is wholly outside, which counts as leaving, and -30 adds
    // nothing because the visitor has not been back.
    for (const double x : {-40, -15, -16, -30}) {
        EXPECT_EQ(times("left"), x == -30 ? 1 : 0);
        visitor.x = x;
        game.run();
    }
    EXPECT_EQ(times("left"), 1);
}

TEST_F(Instances, InactiveInstancesAreNeitherFoundNorRun) {
    const auto& keeper = spawn<Loose>(100, 100);
    spawn<Witness>();
    spawn<Ore>();
    deactivateAllExcept(keeper);
    game.run();
    EXPECT_TRUE(events.empty());
    // Only the keeper is left, since the Ore, a Block too, is inactive.
    EXPECT_EQ(count<Block>(), 1);
    EXPECT_EQ(findAt<Block>(0, 0), nullptr);
    activateAll();
    EXPECT_NE(findAt<Block>(0, 0), nullptr);
}

TEST_F(Instances, AFrameLeftOverFromALongerPictureWrapsWithoutEndingAnything) {
    auto& actor = spawn<Witness>();
    actor.play(sExplosion, 0.5);
    // One past the picture's length wraps to 1, and the step of 0.5 gives 1.5. As this is no
    // regular end of the animation, no wrap is reported.
    actor.frame = sExplosion->frames + 1;
    game.run();
    EXPECT_EQ(actor.frame, 1.5);
    EXPECT_EQ(times("wrap"), 0);

    int reached = 0;
    // The frame runs 1.5, 2, 2.5 and on, and reachedFrame(2) holds only when 2 has just been
    // reached.
    for (int i = 0; i < 4; ++i, game.run()) reached += actor.reachedFrame(2) ? 1 : 0;
    EXPECT_EQ(reached, 1);
}

TEST_F(Instances, DrawingGoesFromLargerDepthsToSmallerAndThenByAge) {
    spawn<Loose>(1, 0).depth = 5;
    spawn<Block>(2, 0).depth = 5;
    spawn<Block>(3, 0).depth = 9;
    // Far outside the view, so no draw command is made for it.
    spawn<Block>(4000, 0);
    // A tile takes its turn by depth among the instances: 9, then this 7, then the two at 5.
    tiles().add(sBlock, 4, 0, 7);
    game.run();
    std::vector<int> places;
    for (const DrawCommand& command : game.session.drawList().commands)
        places.push_back(std::get<PictureDraw>(command).x);
    EXPECT_THAT(places, ElementsAre(3, 4, 1, 2));
}

TEST_F(Instances, ADiscMaskLeavesItsCornersOutAndADistanceIsTheGapBetweenMasks) {
    auto& blast = spawn<Blast>(100, 100);
    const int radius = blast.discRadius();
    // The left edge belongs to the mask and the right edge does not. The point checked last is
    // inside the bounding square but outside the disc.
    EXPECT_NE(findAt<Blast>(100 - radius, 100), nullptr);
    EXPECT_EQ(findAt<Blast>(100 + radius, 100), nullptr);
    EXPECT_EQ(findAt<Blast>(101 - radius, 101 - radius), nullptr);

    const auto& block = spawn<Block>(0, 0);
    EXPECT_EQ(distanceTo<Ore>(block), FAR_AWAY);
    spawn<Ore>(18, 19);
    // The block ends at 16, which leaves gaps of 2 across and 3 down. They are added to 5, not
    // combined into the straight distance of about 3.6.
    EXPECT_EQ(distanceTo<Ore>(block), 5);
    // The Ore's nearest corner has x + y = 37, so the line x + y = 30 misses it although the
    // line's bounding box overlaps it. The next line, x + y = 40, passes through.
    EXPECT_EQ(findOnLine<Ore>(0, 30, 30, 0), nullptr);
    EXPECT_NE(findOnLine<Ore>(0, 40, 40, 0), nullptr);
}

// Scenes reach far beyond the index's own width, where it wraps round.
TEST_F(Instances, IndexedQueriesAgreeWithAPlainScan) {
    // Makes crowds 2048 apart on both axes, and now and then a coordinate near 1e12.
    const auto anywhere = [] { return randomRange(-100, 100) + 2048 * rand(-1, 1) + (oneIn(50) ? 1e12 : 0); };
    const KindInfo* kinds[] = {&kindOf<Block>(), &kindOf<Ore>(), &kindOf<Loose>()};
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 40; ++i) {
            const Point at{anywhere(), anywhere()};
            spawn(*kinds[rand(0, 2)], at.x, at.y);
        }
        for (Block& block : all<Block>()) {
            const Point to{anywhere(), anywhere()};
            if (oneIn(10)) block.placeAt(to.x, to.y);
            if (oneIn(20)) block.destroy();
        }
        for (int i = 0; i < 200; ++i) {
            const KindInfo& kind = *kinds[rand(0, 2)];
            const Point from{anywhere(), anywhere()};
            // Half of the areas are as small as a point, the others wider.
            const Point to = scattered(from.x, from.y, oneIn(2) ? 0 : 90);
            const Rect area = query::between(from.x, from.y, to.x, to.y);

            std::vector<Instance*> scanned = query::all(kind);
            std::erase_if(scanned, [&](const Instance* instance) { return !instance->bounds().overlaps(area); });
            // Comparing the lists checks the order as well as the members, and inRect has to
            // return the first of them. Survivors stay from round to round, so the scene grows
            // denser.
            ASSERT_EQ(query::allInRect(kind, area), scanned);
            ASSERT_EQ(query::inRect(kind, area), scanned.empty() ? nullptr : scanned.front());
        }
        game.run();
    }
}

}  // namespace
}  // namespace umberlok
