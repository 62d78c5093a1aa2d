/*
 * Tests custom levels from text file to finished run: parsing and saving, the legend that turns
 * symbols into things, the start and end of a run, and the loader's list. Desk drives the rooms
 * with typed keys, clicks and pads, and Playing adds a level file and loads it by name; the checks
 * then read global, the instances in the room, the texts drawn or the files written. A run goes
 * from the loader into the level, through an exit to the transition, and on to the next level or
 * the ending.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "core/game.h"
#include "creatures/cave/caveman.h"
#include "creatures/damsel.h"
#include "creatures/shop/shopkeeper.h"
#include "editor/desk.h"
#include "editor/legend.h"
#include "editor/loader_screen.h"
#include "support/screen.h"
#include "world/items/breakables.h"
#include "world/items/equipment.h"
#include "world/message_sign.h"
#include "world/terrain/blocks.h"
#include "world/terrain/ice.h"
#include "world/terrain/liquids.h"

namespace umberlok {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

const std::vector<std::string> CORRIDOR{"@00X", "111111"};

std::vector<std::string> textsOf(const CustomLevel& level) {
    std::vector<std::string> texts;
    for (const CustomLevel::Cell& cell : level.levelArray) {
        if (cell.isDoor() || cell.isSign()) texts.push_back(cell.text);
    }
    return texts;
}

// Every symbol, each with room round it and a floor to fall on.
std::string levelOfEverything() {
    std::vector<std::string> rows(CustomLevel::ROWS);
    std::size_t row = 1;
    for (const Palette palette : {BLOCKS, ENEMIES, TRAPS, ITEMS}) {
        for (const LegendEntry& entry : entriesOf(palette)) {
            // Each symbol takes four columns, so a row holds ten before the next group starts
            // three rows down; the test for equality works because 40 is a multiple of four.
            if (rows[row].size() == CustomLevel::COLUMNS) row += 3;
            rows[row] += static_cast<char>(entry.symbol) + std::string("000");
            rows[row + 2] += "1111";
        }
    }
    // The odd values for bombs and rope, 2.5 and MANY, and the letter outside ASCII have to come
    // back from the editor unchanged.
    return levelText(rows, "ANN ÖNYMOUS\nICE\n99\n2.5\nMANY\nNEXT ONE\n2\n\nELSEWHERE\n1\nHELLO!");
}

// Starts a run with a level, by way of the list.
struct Playing : Desk {
    explicit Playing(const std::string& text) : Desk(rLoadLevel) {
        putFile("levels/a.lvl", text);
        type("A\n");
    }
};

TEST(LevelFile, HandsOutTextsInReadingOrder) {
    // Reading order meets door, sign, door, door, sign. Doors take from the first counted list and
    // signs from the second, so 3 A B C and 2 S T come out as A S B C T. A count that is no number
    // yields an empty list and thus empty texts.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"3\nA\nB\nC\n2\nS\nT", {"A", "S", "B", "C", "T"}},
        {"1\nA\n1\nS", {"A", "S", "A", "A", "S"}},                   // too few: the last serves again
        {"5\nA\nB\nC\nD\nE\n1\nS\nT", {"A", "S", "B", "C", "S"}},    // too many
        {"3\r\nA\r\n\r\nC\r\n2\r\nS\r\n", {"A", "S", "", "C", ""}},  // empty lines, the file's last among them
        {"SOME\n1\nS", {"", "S", "", "", "S"}},
        {"99999999999999999999\nA", {"A", "", "", "", ""}},
        {"", {"", "", "", "", ""}},
    };
    for (const auto& [lists, texts] : cases) {
        const std::string text = levelText({"XI@", "XI"}, std::string("ME\nCAVE\n4\n4\n4\nNONE\n") + lists);
        EXPECT_EQ(textsOf(parseLevel(text)), texts) << lists;
    }
}

TEST(LevelFile, KeepsCellsInPlaceWhateverTheLengthOfARow) {
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    const std::string saved = formatLevel(parseLevel(byteOrderMark + "1b\r\n\n" + std::string(50, '2') + "\né\"1"));
    const std::vector<std::string> lines = splitLines(saved);
    ASSERT_EQ(lines.size(), 40U);
    // The byte order mark and carriage return are dropped, the empty row fills with forty zeros,
    // fifty 2s are cut to forty, and é counts as one cell despite its two bytes, leaving 37 zeros.
    EXPECT_EQ(lines[0], "1b" + std::string(38, '0'));
    EXPECT_EQ(lines[1], std::string(40, '0'));
    EXPECT_EQ(lines[2], std::string(40, '2'));
    EXPECT_EQ(lines[3], "é\"1" + std::string(37, '0'));
    EXPECT_TRUE(saved.ends_with("\n0\n0"));
}

TEST(LevelFile, NoNameLeadsOutOfTheFolder) {
    const WorkingFolder folder;
    std::filesystem::create_directory("levels/deeper");
    for (const std::string name : {"../outside", "deeper/inside", "back\\slash", "tab\there", ""}) {
        // Each bad name gets a file of its own, so a refusal must come from the name and not from
        // nothing being there.
        putFile("levels/" + name + ".lvl", "untouched");
        EXPECT_FALSE(readLevel(name)) << name;
        EXPECT_FALSE(saveLevel(name, {})) << name;
        EXPECT_EQ(readFile("levels/" + name + ".lvl"), "untouched") << name;
    }
    putFile("levels/cut", "untouched");
    // A call that takes a C string would stop at the zero byte, lose the .lvl and open this very
    // file.
    EXPECT_FALSE(readLevel(std::string("cut\0", 4)));
    EXPECT_THAT(levelNames(), testing::IsEmpty());
}

TEST(Legend, ALevelOfEverySymbolSurvivesTheEditorAndPlays) {
    const std::string text = levelOfEverything();
    std::set<char32_t> symbols;
    for (const CustomLevel::Cell& cell : parseLevel(text).levelArray) symbols.insert(cell.symbol);
    EXPECT_EQ(symbols.size(), 84U + 1);

    Desk desk(rLevelEditor);
    putFile("levels/all.lvl", text);
    desk.type("ALL\n");
    desk.session.drawWholeRoom();
    // Removed so that the text compared below can only come from the editor's own save.
    deleteFile("levels/all.lvl");
    desk.escape();
    desk.type("Y");
    EXPECT_EQ(readFile("levels/all.lvl"), text);

    desk.session.enterRoom(rLoadLevel);
    desk.type("ALL\n");
    EXPECT_TRUE(SS_IsSoundPlaying(musIce));
    for (const Palette palette : {BLOCKS, ENEMIES, TRAPS, ITEMS}) {
        for (const LegendEntry& entry : entriesOf(palette)) {
            EXPECT_GT(query::count(*entry.kind), 0) << entry.kind->name;
        }
    }
    // Things act only near the view, so the player is shown round.
    for (int frame = 0; frame < 1000; ++frame) {
        const int column = frame / 40 % 5;
        const int row = frame / 200;
        // Moves on every 40 frames through 5 columns and 5 rows: frame 240 gives column 1, row 1
        // and puts the player at 184, 136.
        if (frame % 40 == 0) desk.player().placeAt(56 + column * 128, 40 + row * 96);
        desk.run();
    }
    EXPECT_TRUE(isRoom(rLoadLevel));
}

TEST(Legend, BuildsWhatComesWithAThing) {
    std::vector<std::string> rows{"@0k0{1000!0J0D", "0"};
    rows.resize(20, std::string(CustomLevel::COLUMNS, 'i'));
    Playing game(levelText(rows));
    EXPECT_EQ((Point{game.only<oSkull>().x, game.only<oSkull>().y}), (Point{48 + 12, 16 + 12}));
    EXPECT_EQ(count<oWaterSwim>(), 8);
    // Column c of a row lies at x = 16 * (c + 1), so the { in column 4 floods 80 to 128 over two
    // rows, eight cells in total, and the brick in column 5 shares its cell with the water.
    EXPECT_TRUE(findAt<oWaterSwim>(96, 16) && findAt<oBrick>(96, 16) && findAt<oWaterSwim>(128, 32));
    EXPECT_EQ(game.only<oShopkeeper>().status, oShopkeeper::PATROL);
    EXPECT_EQ(game.only<oJetpack>().cost, 0);
    EXPECT_EQ(game.only<oDamsel>().cost, 15000);
    EXPECT_FALSE(exists<oFrozenCaveman>() || exists<oCaveman>());
}

TEST(Legend, ShortcutsUnlockThePalettes) {
    const Game game;
    const std::tuple<int, int, std::u32string_view> cases[] = {
        {100001, 200001, U"k!>J"}, {0, 500, U"q{[J"}, {500, 0, U"iY_J"}, {0, 0, U"lT+J"}};
    for (const auto& [tunnel1, tunnel2, lastSymbols] : cases) {
        global.tunnel1 = tunnel1;
        global.tunnel2 = tunnel2;
        for (const Palette palette : {BLOCKS, ENEMIES, TRAPS, ITEMS}) {
            EXPECT_EQ(unlockedEntriesOf(palette).back().symbol, lastSymbols[palette]) << tunnel1 << ' ' << tunnel2;
        }
    }
}

TEST(CustomRun, BringsTheSuppliesIntoRange) {
    // Life is held to 1 to 99, bombs and rope to 0 to 99; a fraction is cut off, and text that is
    // no number ends at the lower limit.
    const std::tuple<std::string, int, int> cases[] = {
        {"0", 1, 0}, {"150", 99, 99}, {"2.7", 2, 2}, {"-3", 1, 0}, {"LOTS", 1, 0}};
    for (const auto& [typed, life, others] : cases) {
        const Playing game(levelText(CORRIDOR, "ME\nCAVE\n" + typed + '\n' + typed + '\n' + typed));
        EXPECT_EQ(std::tuple(global.plife, global.bombs, global.rope), std::tuple(life, others, others)) << typed;
    }
}

TEST(CustomRun, StartsAtAnEntranceAndNeverAtAnExit) {
    // A door in column c puts the player at 16 * (c + 1) + 8: the entrances in columns 3 and 5
    // give 72 and 104. With no entrance at all the start falls to 24, the first column, and not to
    // the exit's 72.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"0X0@0@", "0", 72},
        {"0X0@0@", "3\n\nELSEWHERE\n", 104},  // the first without a label
        {"0X0@0@", "3\n\nHERE\nTHERE", 72},   // the nearest
        {"000X", "0", 24},
    };
    for (const auto& [row, labels, x] : cases) {
        const Playing game(levelText({row, "111111"}, std::string("ME\nCAVE\n4\n4\n4\nNONE\n") + labels));
        EXPECT_EQ(game.player().x, x) << row << ' ' << labels;
    }
}

TEST(CustomRun, AChainOfTwoLevelsReachesItsEnd) {
    // The exit's own label, B, outranks DECOY, the next level named for the whole file.
    Playing game(levelText({"@I0X", "111111"}, "ME\nCAVE\n7\n6\n5\nDECOY\n2\n\nB\n1\nTHIS WAY"));
    putFile("levels/decoy.lvl", levelText({}));
    // The second entrance is labelled A, the level just left, so the player starts there, at 56.
    // The next name points out of the folder, and although that file exists the run must end.
    putFile("levels/b.lvl", levelText({"@0@00X", "11111111"}, "YOU\nLUSH\n1\n1\n1\n../outside\n3\n\nA\n\n0"));
    putFile("outside.lvl", levelText(CORRIDOR));
    // A failed ASSERT leaves only this lambda and not the test, so the room is asserted again
    // after the first call.
    const auto sitOutTransition = [&game](const std::string& heading) {
        ASSERT_TRUE(isRoom(rTransition1));
        game.run();
        EXPECT_THAT(shownTexts(YELLOW), Contains(heading));
        for (int tries = 0; tries < 100 && isRoom(rTransition1); ++tries) {
            game.run(10);
            game.type("X");
        }
    };

    game.press(Key::Right);
    EXPECT_TRUE(game.runUntil([] { return shownMessage() == "THIS WAY"; }));
    game.takeExit();
    sitOutTransition("A COMPLETED!");
    ASSERT_TRUE(isRoom(rLoadLevel));
    EXPECT_EQ(global.customLevelAuthor, "YOU");
    EXPECT_EQ(std::tuple(global.currLevel, global.levelType, global.keepScore), std::tuple(1, LEVEL_CAVE, false));
    EXPECT_EQ(game.player().x, 56);
    // Supplies travel with the player: 7, 6 and 5 from the first level stay, and the second
    // level's 1, 1 and 1 are not applied.
    EXPECT_EQ(std::tuple(global.plife, global.bombs, global.rope), std::tuple(7, 6, 5));

    game.takeExit();
    sitOutTransition("B COMPLETED!");
    EXPECT_TRUE(isRoom(rEndCustom));
}

// No file can have so long a name, but the chain must still go on to the name that the level gave.
TEST(CustomRun, TakesTheAuthorAndTheNextLevelWhole) {
    const std::string author = std::string(200, 'W') + std::string(100, 'X');
    const std::string next = std::string(260, 'N') + std::string(40, 'Z');
    Playing game(levelText(CORRIDOR, author + "\nCAVE\n4\n4\n4\n" + next + "\n0\n0"));
    EXPECT_EQ(global.customLevelAuthor, author);
    EXPECT_EQ(global.nextCustomLevel, next);
}

TEST(CustomRun, DeathLeadsBackToTheListWithTheNameReady) {
    Playing game(levelText(CORRIDOR));
    global.plife = 0;
    for (int tries = 0; tries < 100 && !exists<oLevelMenu>(); ++tries) {
        game.run(10);
        game.type("X");
    }
    game.type("\n");
    EXPECT_EQ(global.customLevelName, "A");
    EXPECT_FALSE(game.player().dead);
}

TEST(CustomRun, HostileFilesHarmNothing) {
    std::string noise(100000, '\0');
    Random random(7);
    for (char& byte : noise) byte = static_cast<char>(random.next() % 7 == 0 ? '\n' : random.next());
    const std::vector<std::string> allDoors(CustomLevel::ROWS, std::string(CustomLevel::COLUMNS, 'X'));
    const std::string files[] = {
        "",
        noise,
        levelOfEverything().substr(0, 700),
        std::string(8 << 20, '\n'),
        levelText(allDoors, "\n\n\n\n\n\n1\n" + std::string(8 << 20, 'W')),
        levelText(std::vector<std::string>(CustomLevel::ROWS, "{{{{{{{{ppppBBBB||||llll")),
    };
    for (const std::string& text : files) {
        Playing game(text);
        game.run(20);
        EXPECT_TRUE(exists<oPlayer1>());
        global.customLevel = false;
        game.session.enterRoom(rLevelEditor);
        game.type("A\n");
        game.escape();
        game.type("Y");
        // In one of the files a single label of 8 MiB serves a whole grid of doors; written out
        // even once it would break this limit of 1 MiB.
        EXPECT_LT(std::filesystem::file_size("levels/a.lvl"), 1U << 20);
    }

    // 17 MiB is refused outright, whereas the files of about 8 MiB above still load.
    const Playing game(std::string(17 << 20, '1'));
    EXPECT_THAT(shownTexts(RED), ElementsAre("NO SUCH LEVEL EXISTS!"));
}

TEST(Loader, PagesThroughTheListAndLoadsWhatIsPicked) {
    const WorkingFolder folder;
    for (char letter = 'a'; letter <= 'm'; ++letter) putFile(std::string("levels/") + letter + ".lvl", "");
    putFile("levels/Yonder.lvl", levelText(CORRIDOR));
    putFile("levels/!secret.lvl", "");
    Desk desk(rLoadLevel, 427);
    const auto clickRow = [&desk](int row) { desk.click({100, 116.0 + 8 * row}); };

    desk.tap(Key::Up);
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"1/2", "A", "J"}));
    EXPECT_THAT(shownTexts(), Not(Contains("!SECRET")));
    desk.click<oPageDown>();
    desk.click<oPageDown>();
    desk.tap(Key::Down);
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"2/2", "K", "YONDER"}));

    // Page two holds K, L, M and YONDER, so row 3 picks YONDER, while row 4 is empty and changes
    // nothing; the typed Y then spoils the name.
    clickRow(3);
    clickRow(4);
    desk.type("Y\n");
    EXPECT_THAT(shownTexts(), Contains("LOAD LEVEL: YONDERY"));
    EXPECT_THAT(shownTexts(RED), ElementsAre("NO SUCH LEVEL EXISTS!"));
    desk.run(60);
    EXPECT_THAT(shownTexts(RED), ElementsAre());

    desk.type("\b");
    desk.click<oLoadButton>();
    EXPECT_TRUE(exists<oExit>());
    EXPECT_FALSE(exists<Clickable>() || exists<oLevelMenu>() || window().cursorVisible);
}

TEST(Loader, ThePressThatLoadsALevelDoesNothingInIt) {
    for (const int button : {Pad::Start, Pad::B}) {
        Desk desk(rLoadLevel);
        putFile("levels/a.lvl", levelText(CORRIDOR));
        desk.record.pads[0].connected = true;
        desk.type("A");
        desk.run(2);
        // The button stays down while the level starts, so the level must not take it for a fresh
        // press that pauses or whips.
        desk.record.pads[0][button] = 1;
        desk.run(5);
        EXPECT_FALSE(desk.only<oGame>().paused);
        EXPECT_TRUE(exists<oPlayer1>());
        EXPECT_EQ(desk.timesHeard(sndWhip), 0);
    }
}

}  // namespace
}  // namespace umberlok
