/*
 * Walks a player through the title, the tutorial and the high-score room as somebody at the
 * keyboard would, and checks what stands there, where the doors lead and what is saved. What the
 * title builds is decided as the room is entered, from the records and from fields of global, so
 * the tests set these first and call enterRoom afterwards. Two of them step to the exact frame
 * before a change and then one further.
 */
#include "support/hub.h"

#include <set>

#include <gmock/gmock.h>

#include "core/physics/solid.h"
#include "frontend/records.h"
#include "frontend/scenes/high_scores.h"
#include "frontend/scenes/signs.h"
#include "frontend/scenes/title.h"
#include "frontend/scenes/tunnel_man.h"
#include "lab/key_script.h"
#include "support/screen.h"
#include "world/doors.h"
#include "world/effects/explosion.h"
#include "world/message_sign.h"
#include "world/terrain/blocks.h"

namespace umberlok {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Skips the splash and the intro.
void skipToTitle(Game& game) {
    // The tap may already have reached the title, hence the second check: no spare frame is run
    // there before the caller goes on.
    for (int tries = 0; tries < 300 && !isRoom(rTitle); ++tries) {
        game.tap(Key::Enter);
        if (!isRoom(rTitle)) game.run();
    }
    ASSERT_TRUE(isRoom(rTitle));
}

TEST(FirstLaunch, LeadsThroughTheWholeTutorialPastEverySign) {
    Game game;
    // A fatal assertion inside a helper only leaves the helper; this macro makes the test stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(skipToTitle(game));
    EXPECT_TRUE(exists<oHintHand>());

    auto keys = lab::KeyScript::read(sourceFolder() / "tests/keys/tutorial.keys");
    // A sign's text can be seen for many frames in a row, and the set keeps it once, so its size
    // is the number of different texts read.
    std::set<std::string> lessons;
    for (int frame = 0; frame < keys.frames(); ++frame) {
        game.session.runFrame(keys.next());
        if (isRoom(rTutorial) && findMeeting<oMsgSign>(game.player(), game.player().x, game.player().y)) {
            lessons.insert(shownMessage());
        }
    }
    EXPECT_EQ(lessons.size(), 17U);
    EXPECT_TRUE(isRoom(rTransition1));
    EXPECT_EQ(global.currLevel, 1);
    EXPECT_EQ(global.plife, 4);
}

TEST(FirstLaunch, PlaysItsEntranceOnceAndObeysTheMusicSwitch) {
    const WorkingFolder folder;
    {
        Game game;
        global.music = false;
        game.session.enterRoom(rTitle);
        // The figure is absent for 269 frames and there after the 270th.
        game.run(269);
        EXPECT_EQ(game.timesHeard(sndIgnite), 1);
        EXPECT_FALSE(exists<oPDummy4>());
        game.run();
        EXPECT_TRUE(exists<oPDummy4>());
        ASSERT_TRUE(game.runUntil(thePlayer));
        EXPECT_EQ(game.player().x, 600);
        EXPECT_EQ(game.timesHeard(musTitle), 0);
    }
    // Started in the same folder, the second game finds the entrance already played and has the
    // player there at once.
    Game again;
    again.session.enterRoom(rTitle);
    EXPECT_TRUE(thePlayer());
}

TEST(Title, NeverWallsInAPlayerBackFromTheTutorial) {
    Game game;
    ASSERT_TRUE(global.firstTime);
    global.titleStart = oTitle::FROM_TUTORIAL;
    game.session.enterRoom(rTitle);
    EXPECT_EQ(game.player().x, 344);
    EXPECT_FALSE(game.player().isCollisionSolid());
}

TEST(Title, BuildsOnlyTheShortcutsThatArePaidFor) {
    struct Case {
        int tunnel1, tunnel2;
        bool house, level9, level13;
    };
    // Zero means that nothing is left to pay. Either tunnel alone builds the house, the door to
    // level 9 needs the second, and the door to level 13 needs both.
    for (const Case& each : {Case{5, 5, false, false, false}, Case{0, 5, true, false, false},
                             Case{5, 0, true, true, false}, Case{0, 0, true, true, true}}) {
        Hub hub;
        global.tunnel1 = each.tunnel1;
        global.tunnel2 = each.tunnel2;
        hub.session.enterRoom(rTitle);
        EXPECT_EQ(exists<oLadderTop>(), each.house);
        // Where there is no house, the same spot is wall.
        EXPECT_EQ(solidAt(344, 104), !each.house);
        EXPECT_EQ(exists<oXShortcut9>(), each.level9);
        EXPECT_EQ(exists<oXShortcut13>(), each.level13);
    }
}

TEST(Title, ABombOpensTheWallOfTheUnbuiltHouseAndOfTheTutorialAlcove) {
    Game game;
    ASSERT_TRUE(global.firstTime);
    global.tunnel1 = global.tunnel2 = 5;
    global.titleStart = oTitle::BY_THE_ROPE;
    game.session.enterRoom(rTitle);
    // Outside a level a blast only breaks what is on the screen: first the hall, then the house.
    constexpr Point ALCOVE{336, 160}, HOUSE_WALL{272, 64};
    for (const Point brick : {ALCOVE, HOUSE_WALL}) {
        SCOPED_TRACE(brick.x);
        // Brings the house wall onto the screen, as the start by the rope shows the hall.
        if (brick == HOUSE_WALL) view().x = 0;
        ASSERT_TRUE(findAt<oBrick>(brick.x, brick.y));
        spawn<oExplosion>(brick.x + 8, brick.y + 8);
        game.run(3);
        EXPECT_FALSE(solidAt(brick.x, brick.y));
    }
}

TEST(Title, EachShortcutCanBeWalkedToAndTaken) {
    for (const auto& [doorX, level] : {std::pair{88, 5}, {152, 9}, {216, 13}}) {
        Hub hub;
        global.tunnel1 = global.tunnel2 = 0;
        hub.session.enterRoom(rTitle);
        hub.walkTo(360);
        hub.hold(Key::Up, 90);
        hub.hold({Key::Left, Key::Jump}, 10);
        hub.walkTo(doorX);
        EXPECT_THAT(shownTexts(), Contains("WELCOME TO THE SHORTCUT HOUSE!"));
        hub.goThroughDoor();
        EXPECT_TRUE(isRealLevel());
        EXPECT_EQ(global.currLevel, level);
        EXPECT_TRUE(global.usedShortcut);
    }
}

TEST(Title, FourGoldRecordsPutTheChangingDoorInTheTunnelMansPlace) {
    // 600 seconds is the last gold time and 601 is too slow; 0 stands for no time at all, not for
    // the fastest one.
    for (const int seconds : {0, 600, 601}) {
        Hub hub({.money = 200000, .time = seconds, .kills = 120, .saves = 8});
        hub.session.enterRoom(rTitle);
        EXPECT_EQ(exists<oXChange2>(), seconds == 600);
        EXPECT_EQ(exists<oTunnelMan>(), seconds != 600);
    }
}

TEST(Title, TheRopeLeadsOutToTheCredits) {
    Hub hub;
    hub.session.enterRoom(rTitle);
    hub.run(5);
    hub.press(Key::Up);
    hub.hold(Key::Jump, 8);
    EXPECT_TRUE(hub.runUntil([] { return isRoom(rCredits1); }));
}

TEST(HighScores, ADeathLeadsThereAndItsDoorBackToTheTitle) {
    Hub hub;
    hub.session.enterRoom(rTitle);
    hub.walkTo(392);
    hub.goThroughDoor();
    ASSERT_TRUE(isRoom(rLevel));

    // DIE! is the last item of the pause menu but one.
    for (const int key : {Key::Escape, Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter}) hub.type(key);
    hub.leaveGameOver();
    ASSERT_TRUE(isRoom(rHighscores));
    EXPECT_THAT(shownTexts(), IsSupersetOf({"TOP DEFILERS", "DEATHS: 1"}));

    hub.goThroughDoor();
    ASSERT_TRUE(isRoom(rTitle));
    EXPECT_EQ(hub.player().x, 440);
}

TEST(HighScores, MedalsGoByTheirBounds) {
    using enum Medal;
    for (const auto& [seconds, medal] :
         {std::pair{0, None}, {600, Gold}, {601, Silver}, {720, Silver}, {959, Bronze}, {960, None}}) {
        EXPECT_EQ(medalsFor({.time = seconds}).time, medal) << seconds;
    }
    // The money is one short of the 200000 that gold takes.
    const Medals medals = medalsFor({.money = 199999, .kills = 80, .saves = 3});
    EXPECT_EQ(medals.money, Silver);
    EXPECT_EQ(medals.kills, Bronze);
    EXPECT_EQ(medals.saves, None);
}

TEST(HighScores, TheBoardFollowsThePlayerUpTheLadder) {
    // Money alone is gold here: 725 seconds, shown as 12:05, miss the 600 allowed. Higher up, the
    // board describes the sun room's task but reports the moon room as locked.
    Hub hub({.money = 200000, .time = 725, .wins = 1});
    global.newMoney = true;
    hub.session.enterRoom(rHighscores);
    hub.walkTo(56);
    EXPECT_THAT(shownTexts(), Contains("12:05"));
    EXPECT_TRUE(hub.only<oNew>().visible);

    hub.climbTo(88);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"MOON ROOM", "LOCKED."}));
    // The mark for a new record belongs to the page of records and must vanish with it.
    EXPECT_FALSE(hub.only<oNew>().visible);
    hub.climbTo(56);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"SUN ROOM", "THE DAMSEL ALIVE"}));
}

TEST(HighScores, PushingTheBlockOntoTheButtonWipesRecordsAndShortcuts) {
    Hub hub({.money = 200000});
    global.tunnel1 = 0;
    hub.session.enterRoom(rHighscores);
    // Right stays down from here, through the warning and on until the block reaches the button.
    hub.press(Key::Right);
    hub.run(30);
    EXPECT_THAT(shownTexts(), Contains("THIS WILL CLEAR EVERYTHING!"));

    ASSERT_TRUE(hub.runUntil([] { return first<oButtonHighscore>()->pushed; }));
    EXPECT_FALSE(exists<oTrophy>() || exists<oXSun>());
    // The trophies go at once but the file waits: 17 frames after the push it still holds 200000,
    // and the 18th clears it.
    hub.run(17);
    EXPECT_EQ(readRecords().money, 200000);
    hub.run();
    EXPECT_EQ(readRecords().money, 0);
    EXPECT_EQ(global.tunnel1, global.tunnel1Max + 1);
    EXPECT_THAT(shownTexts(), Not(Contains("200000")));
}

}  // namespace
}  // namespace umberlok
