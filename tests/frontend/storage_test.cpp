/*
 * Checks that settings, records and statistics come back from their files, and what is kept when
 * those files are damaged or lack entries. Most tests put a file into a WorkingFolder before they
 * construct a Game, because the game reads its files as it starts; a second Game in the same
 * folder then plays the restart. Runs reach the records through scrUpdateHighscores, which merges
 * the run held in global into what is already stored.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "engine/ini.h"
#include "engine/json.h"
#include "frontend/records.h"
#include "frontend/settings.h"
#include "frontend/stats_file.h"
#include "support/scene.h"

namespace umberlok {
namespace {

void put(const std::string& path, std::string_view contents) {
    ASSERT_TRUE(writeFile(path, contents));
}

TEST(Settings, SurviveARestartWithTheKeysThatTheGameDoesNotKnow) {
    const WorkingFolder folder;
    put("settings.json", R"({"colour": "teal", "firstLaunch": false})");
    {
        const Game game;
        global.locale = "fr";
        global.music = false;
        global.keyJumpVal = Key::Space;
        global.joyPayVal = Pad::Back;
        configSave();
        keysSave();
        joySave();
    }
    const Game game({.language = "de"});
    EXPECT_EQ(global.locale, "fr");
    EXPECT_FALSE(global.music);
    EXPECT_EQ(global.keyJumpVal, Key::Space);
    EXPECT_EQ(global.joyPayVal, Pad::Back);
    EXPECT_EQ(JsonFile("settings.json").text("colour"), "teal");
}

TEST(Settings, KeepTheirDefaultsWhereTheFilesAreBad) {
    const WorkingFolder folder;
    put("settings.json",
        R"({"locale": "../locales/de", "firstLaunch": false, "music": "no", "touchControlsVisibility": 7})");
    // The three bad values, negative, text and far too large, fall back to their defaults one by
    // one; 68, which is 'D', is still taken from the same file.
    put("keys.json", R"({"keyUpVal": -3, "keyDownVal": "x", "keyLeftVal": 1e99, "keyRightVal": 68})");
    // Cut off in the middle, so not even the valid 32770, pad button B, is used.
    put("gamepad.json", R"({"joyJumpVal": 32770,)");
    const Game game;
    EXPECT_EQ(global.locale, "en");
    EXPECT_TRUE(global.music);
    EXPECT_EQ(global.touchControlsVisibility, 0);
    EXPECT_THAT((std::array{global.keyUpVal, global.keyDownVal, global.keyLeftVal, global.keyRightVal}),
                ::testing::ElementsAre(Key::Up, Key::Down, Key::Left, 'D'));
    EXPECT_EQ(global.joyJumpVal, Pad::A);
}

TEST(Records, StartBlankOnlyOnceAndKeepADonation) {
    const WorkingFolder folder;
    // The last value packs the challenge records as sun * 10000 + moon * 100 + stars, here 5, 3
    // and 7. This file still counts as a first start, so the 5 is wiped along with the rest.
    put("umberlok.ini", "[highscore]\nvalue1=rubbish\nvalue2=-4\nvalue10=50307\n");
    {
        const Game game;
        EXPECT_TRUE(global.firstTime);
        EXPECT_EQ(readRecords().sun, 0);
        global.tunnel1 = 250;
        saveShortcutProgress();
    }
    const Game game;
    EXPECT_FALSE(global.firstTime);
    EXPECT_EQ(global.tunnel1, 250);
    EXPECT_EQ(global.tunnel2, 200001);
}

TEST(Records, TakeTheBestOfEachRun) {
    const WorkingFolder folder;
    put("umberlok.ini", "[highscore]\nvalue1=8000\nvalue3=9\nvalue10=50307\n");
    const Game game;
    global.money = 7900;
    global.collect = 500;
    global.kills = 9;
    global.time = 612030;
    scrUpdateHighscores(RunEnd::Death);
    EXPECT_EQ(readRecords().plays, 0) << "a custom level keeps no score";

    global.keepScore = true;
    scrUpdateHighscores(RunEnd::Death);
    // 7900 in hand and 500 in collect make 8400, which beats the stored 8000. The 9 kills only
    // equal the stored 9, and a tie is no new record.
    EXPECT_EQ(readRecords().money, 8400);
    EXPECT_TRUE(global.newMoney);
    EXPECT_FALSE(global.newKills || global.newTime);

    const struct {
        int time;
        bool shortcut;
        int best;
    } wins[]{{612030, false, 612}, {700000, false, 612}, {100000, true, 612}, {599990, false, 599}};
    // Milliseconds are cut to whole seconds: 612030 gives 612 and 599990 gives 599, not 600. The
    // win in 100 seconds came by a shortcut and so does not count.
    for (const auto& win : wins) {
        global.time = win.time;
        global.usedShortcut = win.shortcut;
        scrUpdateHighscores(RunEnd::Win);
        EXPECT_EQ(readRecords().time, win.best);
    }

    global.mini1 = 4;
    global.mini2 = 12;
    scrUpdateHighscores(RunEnd::Challenge);
    const Records records = readRecords();
    // One death and four wins make five plays; the challenge adds none, nor did the call with
    // keepScore off.
    EXPECT_THAT((std::array{records.plays, records.wins, records.deaths}), ::testing::ElementsAre(5, 4, 1));
    // Stored were 5, 3 and 7: the 4 loses to the 5, the 12 replaces the 3, and the 7 stays because
    // this run set no mini3.
    EXPECT_THAT((std::array{records.sun, records.moon, records.stars}), ::testing::ElementsAre(5, 12, 7));
}

TEST(Records, StayResetAfterTheNextRun) {
    const Game game;
    global.keepScore = true;
    global.tunnel1 = global.tunnel2 = 0;
    global.mini3 = 20;
    // The reset has to clear the values in global too, or the update that follows would merge them
    // straight back into the file, the tunnels as paid and the stars as 20.
    scrResetHighscores();
    scrUpdateHighscores(RunEnd::Death);
    EXPECT_EQ(readRecords().tunnel1, 100001);
    EXPECT_EQ(readRecords().stars, 0);
}

// Only the merging of a run labels the rows: not the reset on a first start, nor the tunnel man's bookkeeping.
TEST(Records, AreLabelledByTheEndOfARunAlone) {
    const struct {
        std::string_view before;
        std::string thirdLabel;
    } starts[]{{"", "-"}, {"[highscore]\nname3=MOST KILLS\nvalue3=0\n", "MOST KILLS"}};  // "-": none
    const auto rows = [](const std::string& key) {
        const IniFile file("umberlok.ini");
        std::vector<std::string> texts;
        for (int row = 1; row <= 10; ++row) texts.push_back(file.text("highscore", key + std::to_string(row), "-"));
        return texts;
    };
    for (const auto& [before, thirdLabel] : starts) {
        SCOPED_TRACE(before);
        const WorkingFolder folder;
        if (!before.empty()) put("umberlok.ini", before);
        const Game game;
        ASSERT_TRUE(global.firstTime);
        const std::vector<std::string> labels{"-", "-", thirdLabel, "-", "-", "-", "-", "-", "-", "-"};
        EXPECT_THAT(rows("value"), ::testing::ElementsAre("0", "0", "0", "0", "0", "0", "0", "100001", "200001", "0"));
        EXPECT_EQ(rows("name"), labels);

        global.tunnel1 = 250;
        saveShortcutProgress();
        EXPECT_THAT(rows("value"), ::testing::ElementsAre("0", "0", "0", "0", "0", "0", "0", "250", "200001", "0"));
        EXPECT_EQ(rows("name"), labels);

        global.keepScore = true;
        scrUpdateHighscores(RunEnd::Death);
        EXPECT_THAT(rows("name"), ::testing::ElementsAre("MONEY", "TIME", "KILLS", "SAVES", "PLAYS", "WINS", "DEATHS",
                                                         "TUNNEL1", "TUNNEL2", "MINIGAMES"));
    }
}

TEST(Statistics, AreWrittenAsTheProgramEndsInAnyRoom) {
    const WorkingFolder folder;
    {
        Game game;
        global.diceGamesLost = 11;
        global.levelDeaths[9] = 4;
        global.enemyDeaths[DeathBy::Ghost] = 1;
        global.miscDeaths[DeathBy::Lava] = 6;
        global.enemyKills[KillOf::Bat] = 3;
        global.enemyKills[KillOf::Olmec] = 1;
        global.totalMonkeyKills = 2;
        // Asking to quit and running one frame is enough: the report must be on disk once this
        // block closes.
        game.record.quit = true;
        game.run();
    }
    const auto lines = readLines("stats.txt").value();
    ASSERT_EQ(lines.size(), 113);
    const std::pair<int, std::string_view> expected[]{
        {22, "DICE GAMES LOST:    11"}, {35, " 10         | 4"},  {43, " TOTAL      | 4"}, {70, " GHOST      | 1"},
        {85, " LAVA       | 6"},        {89, " BAT        | 3"},  {90, " ???        | 0"}, {98, " MONKEY     | 2"},
        {111, " OLMEC      | 1"},       {113, " TOTAL      | 6"},
    };
    // The numbers count lines from 1. The total of 6 kills is 3 bats, 1 Olmec and the 2 monkeys,
    // which have a counter of their own.
    for (const auto& [number, text] : expected) EXPECT_EQ(lines[number - 1], text);

    const Game game;
    // The second game has loaded the report as it started, so writing it out again must give the
    // same lines.
    scrWriteStats();
    EXPECT_EQ(readLines("stats.txt"), lines);
}

TEST(Statistics, GiveBackEveryCountFromTheirOwnReport) {
    const WorkingFolder folder;
    const Game game;
    Statistics& counts = global;
    // Each count gets a number of its own, 1 to 15 for the single ones and from 16 on in the
    // tables, so two that were swapped on the way would show.
    int next = 1;
    for (int* counter : {&counts.totalCrates, &counts.totalChests, &counts.idolsGrabbed, &counts.idolsConverted,
                         &counts.damselsGrabbed, &counts.kissesBought, &counts.damselsBought, &counts.damselsSavedTotal,
                         &counts.damselsKilledTotal, &counts.itemsBought, &counts.itemsStolen, &counts.diceGamesPlayed,
                         &counts.diceGamesWon, &counts.diceGamesLost, &counts.totalMonkeyKills}) {
        *counter = next++;
    }
    const auto fill = [&](auto& table) {
        for (int& row : table) row = next++;
    };
    fill(counts.levelDeaths);
    fill(counts.enemyDeaths);
    fill(counts.miscDeaths);
    fill(counts.enemyKills);
    const Statistics written = counts;
    scrWriteStats();

    scrReadStats();
    EXPECT_EQ(counts, written);
}

TEST(Statistics, KeepWhatCanBeReadOfADamagedFile) {
    const WorkingFolder folder;
    put("stats.txt",
        "\n\n\n\nCRATES OPENED:      12\nCHESTS OPENED:      -5\n\nIDOLS\nIDOLS CONVERTED:    99999999999999");
    const Game game;
    EXPECT_EQ(global.totalCrates, 12);
    EXPECT_EQ(global.totalChests + global.idolsGrabbed + global.idolsConverted, 0);
}

}  // namespace
}  // namespace umberlok
