/*
 * Drives the level editor from outside with typed keys, mouse moves and clicks, then compares its
 * level, the files in levels/, the texts on screen and the pictures drawn. Editing enters the
 * editor room and types a level name, so a test starts with a level open, read from disk if a file
 * was put there first. Tests that leave through a test run or the title return to the same room
 * and look the editor up again. Levels are compared as text, because formatLevel gives the form
 * that levelText builds.
 */
#include "editor/editor.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "editor/desk.h"
#include "editor/placeholders.h"
#include "engine/text.h"
#include "pictures/creatures.h"
#include "pictures/terrain.h"
#include "pictures/traps.h"
#include "support/screen.h"

namespace umberlok {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The grid starts 16 pixels in from the room's edges and a cell is 16 wide, so the first middle is
// at 16 + 8 = 24. Column 3, row 0 gives (72, 24).
Point middleOf(int column, int row) {
    return {24.0 + CELL * column, 24.0 + CELL * row};
}

// The editor, with a level open that is called MY WAY.
struct Editing : Desk {
    // The file has to exist before the name is typed, because the Enter after the name opens it.
    // Without a text the name starts a blank level.
    explicit Editing(const std::string& text = "", int width = 320) : Desk(rLevelEditor, width) {
        if (!text.empty()) putFile("levels/my way.lvl", text);
        type("MY WAY\n");
    }

    // Looked up on each call, since an instance does not outlive its room: a reference kept across
    // a test run would dangle.
    static oLevelEditor& editor() { return only<oLevelEditor>(); }
    static std::string contents() { return formatLevel(editor().level); }
    static std::string row(int number) { return splitLines(contents())[number].substr(0, 6); }

    // E opens the text of the cell under the pointer, so the pointer has to get there first.
    // Without an Enter at the end of the keys the text stays open.
    void writeOn(Point cell, std::string_view keys) {
        pointAt(cell);
        type("E");
        type(keys);
    }
};

TEST(Editor, PaintsTestsAndSavesALevel) {
    Editing desk;
    desk.click(middleOf(0, 0));
    desk.type("S");
    desk.click(middleOf(3, 0));
    // The wheel is read in the frame that pointAt runs, before the button goes down, so this click
    // already paints with the next brush: from X on to I, the same direction as S.
    desk.record.wheel = 1;
    desk.click(middleOf(1, 0));
    desk.writeOn(middleOf(1, 0), "EASY 12\b\n");
    desk.writeOn(middleOf(3, 0), "NEXT\n");

    // One sweep, too quick for the frames.
    desk.type("S");
    // Only columns 0 and 5 are ever reported, so the editor has to fill the four cells between
    // them itself to give 111111.
    desk.pointAt(middleOf(0, 1));
    desk.setButton(MouseButton::Left, true);
    desk.pointAt(middleOf(5, 1));
    desk.setButton(MouseButton::Left, false);

    desk.click<oEditButton>();
    // Seven Enters pass the seven fields. The second field is cut down to ANON, and the fourth,
    // the life, goes from 4 to 9.
    desk.type("\n\b\b\b\b\b\n\n\b9\n\n\n\n");
    // After the details come the door labels with their count, then the signs with theirs. The
    // entrance counts as a door, so its empty label stands before NEXT and the count is 2.
    const std::string expected = levelText({"@I0X", "111111"}, "ANON\nCAVE\n9\n4\n4\nNONE\n2\n\nNEXT\n1\nEASY 1");
    ASSERT_EQ(desk.contents(), expected);

    desk.click<oTestButton>();
    EXPECT_EQ(global.plife, 9);
    desk.takeExit();
    ASSERT_TRUE(isRoom(rLevelEditor));

    desk.escape();
    desk.type("Y");
    EXPECT_TRUE(isRoom(rTitle));
    EXPECT_EQ(readFile("levels/my way.lvl"), expected);
    EXPECT_FALSE(fileExists("levels/test.tmp") || window().cursorVisible);
}

TEST(Editor, ComesBackFromADeathInATestRun) {
    const std::string text = levelText({"@", "1"}, "ME\nCAVE\n4\n4\n4\nNONE\n1\n\n0");
    Editing desk(text);
    desk.record.mouse = {-1, 100};  // off the window, attack starts nothing
    desk.type("X");
    ASSERT_TRUE(isRoom(rLevelEditor));
    desk.pointAt(middleOf(5, 5));
    desk.type("X");
    ASSERT_TRUE(isRoom(rLoadLevel));
    // Ends the run by death instead of by the exit. Attack is then pressed once in eleven frames,
    // at most 100 times, until the room changes.
    global.plife = 0;
    for (int tries = 0; tries < 100 && isRoom(rLoadLevel); ++tries) {
        desk.run(10);
        desk.type("X");
    }
    desk.run(2);
    EXPECT_EQ(desk.contents(), text);
    EXPECT_THAT(shownTexts(), Contains("MY WAY BY ME"));
}

TEST(Editor, ShowsWhatItWillSave) {
    Editing desk(levelText({"0^0Y", "010"}));
    desk.click(middleOf(1, 1), MouseButton::Right);
    // A right click empties only the cell it hits, so the Y one column to the left stays, and so
    // does its picture.
    desk.click(middleOf(4, 0), MouseButton::Right);
    desk.type("2");
    desk.click(middleOf(4, 1));
    desk.pointAt({8, 8});
    EXPECT_EQ(desk.row(0) + desk.row(1),
              "0^0Y00"
              "0000b0");
    // A picture sits at its cell's top left corner: column 1 is at 16 + 16 = 32. The spikes stay
    // although the block below them has been erased.
    EXPECT_THAT(placesOf(sSpikes), ElementsAre(Point{32, 16}));
    EXPECT_THAT(placesOf(sYetiKingLeft), ElementsAre(Point{64, 16}));
    EXPECT_THAT(placesOf(sBatLeft), ElementsAre(Point{80, 32}));

    desk.click(middleOf(3, 0), MouseButton::Right);
    EXPECT_THAT(placesOf(sYetiKingLeft), ElementsAre());
}

TEST(Editor, PaintsNeitherTheMarginNorUnderAButton) {
    Editing desk;
    const std::string blank = desk.contents();
    desk.click({8, 100});
    desk.click({100, 8});
    desk.click({100, 16});  // the cursor is on the top row, but the mouse is not
    // A click on a button belongs to the button alone: it raises the question and paints no cell.
    desk.click<oNewButton>();
    EXPECT_EQ(desk.editor().status, oLevelEditor::NEW);
    EXPECT_EQ(desk.contents(), blank);
}

TEST(Editor, ThePaletteComesRound) {
    Editing desk;
    global.tunnel1 = global.tunnel2 = 1;
    // A steps back from the brush that 3 picks, round to >, and S steps forward again to ^.
    desk.type("3A");
    desk.click(middleOf(0, 0));
    desk.type("S");
    desk.click(middleOf(1, 0));
    EXPECT_EQ(desk.row(0), ">^0000");
}

TEST(Editor, ScrollsToTheFarCornerAtAnyWidth) {
    for (const int width : {320, 427, 450}) {
        Editing desk("", width);
        // A pointer near the corner scrolls the view until the room ends. With its margins the
        // grid of 40 by 32 cells measures 16 * 42 = 672 by 16 * 34 = 544, so the view stops at 544
        // - 240 = 304.
        desk.record.mouse = {width - 2.0, 238};
        desk.run(100);
        EXPECT_EQ((Point{view().x, view().y}), (Point{672.0 - width, 304}));
        EXPECT_EQ((Point{desk.only<oTestButton>().x, desk.only<oTestButton>().y}), (Point{624, 320}));
        desk.click(middleOf(39, 31));
        EXPECT_EQ(desk.editor().level.levelArray.back().symbol, Symbol::ENTRANCE);
    }
}

TEST(Editor, ALabelHasALimitAndGoesWithItsDoor) {
    Editing desk(levelText({"@"}));
    // A reference into the level, so each check below reads the label as it is by then.
    const std::string& label = desk.editor().level.levelArray[0].text;
    desk.writeOn(middleOf(0, 0), std::string(45, 'W') + "\b\n");
    // Of the 45 letters 38 are taken, and Backspace removes one of those.
    EXPECT_EQ(label, std::string(37, 'W'));
    EXPECT_THAT(shownTexts(), Contains(label));
    desk.click(middleOf(0, 0));
    EXPECT_EQ(label, "");
}

// As from a text editor set to another code page: each byte of the label counts as a character of its own. Backspace
// takes one of them off, leaves the rest as they were, and the label is read back whole.
TEST(Editor, BackspaceShortensALongLabelInAnotherEncoding) {
    // This is longer than the 38 characters that typing allows, and shortening it must not cut it
    // down to that limit.
    const std::string foreign(100, '\xE9');
    Editing desk(levelText({"@"}, "ME\nCAVE\n4\n4\n4\nNONE\n1\n" + foreign + "\n0"));
    desk.writeOn(middleOf(0, 0), "\b\n");
    EXPECT_EQ(desk.editor().level.levelArray[0].text, foreign.substr(1));

    desk.escape();
    desk.type("Y");
    desk.session.enterRoom(rLevelEditor);
    desk.type("MY WAY\n");
    EXPECT_EQ(textLength(desk.editor().level.levelArray[0].text), 99);
}

TEST(Editor, KeepsLongDetailsWholeThroughATestRunASaveAndAReopening) {
    std::string author;
    std::string next;
    while (author.size() < 300) author += "CAVE DWELLER " + std::to_string(author.size()) + ' ';
    while (next.size() < 300) next += "LOWER HALL " + std::to_string(next.size()) + ' ';
    // Exactly 300 characters each. The running lengths inside make the pieces differ, so a lost or
    // repeated stretch shows up.
    author.resize(300);
    next.resize(300);
    const auto holdsBoth = [&](const CustomLevel& level) {
        EXPECT_EQ(level.author, author);
        EXPECT_EQ(level.nextLevel, next);
    };

    Editing desk(levelText({"@00X", "111111"}));
    desk.click<oEditButton>();
    // Nine Backspaces are more than ME needs, and the surplus does nothing. The five Enters close
    // the author and pass four fields, and four Backspaces then clear NONE.
    desk.type("\n" + std::string(9, '\b') + author + "\n\n\n\n\n" + std::string(4, '\b') + next + "\n");
    holdsBoth(desk.editor().level);

    desk.click<oTestButton>();
    ASSERT_TRUE(isRoom(rLoadLevel));
    EXPECT_EQ(global.customLevelAuthor, author);
    EXPECT_EQ(global.nextCustomLevel, next);
    desk.takeExit();
    ASSERT_TRUE(isRoom(rLevelEditor));
    holdsBoth(desk.editor().level);

    desk.escape();
    desk.type("Y");
    desk.session.enterRoom(rLevelEditor);
    desk.type("MY WAY\n");
    holdsBoth(desk.editor().level);
}

TEST(Editor, AnAttackKeyTypedIntoATextStartsNoTest) {
    Editing desk(levelText({"I"}));
    desk.writeOn(middleOf(0, 0), "BO");
    // Both keys arrive in one frame: the text has to take the X before Enter closes it, and the X
    // must not count as an attack as well.
    desk.hold({'X', Key::Enter}, 1);
    ASSERT_TRUE(isRoom(rLevelEditor));
    EXPECT_EQ(desk.editor().level.levelArray[0].text, "BOX");
}

TEST(Editor, EscapeReturnsToEditingWithNothingChanged) {
    const std::string text = levelText({"XI"}, "ME\nCAVE\n4\n4\n4\nNONE\n1\nDOOR\n1\nSIGN");
    Editing desk(text);
    // Types into whatever is open and expects one Escape to drop it. A failed ASSERT leaves only
    // this lambda, so the loops below carry on.
    const auto escapesUnharmed = [&] {
        desk.type("Q");
        desk.escape();
        ASSERT_TRUE(isRoom(rLevelEditor));
        EXPECT_EQ(desk.editor().status, oLevelEditor::EDIT);
        EXPECT_EQ(desk.editor().levelName + desk.contents(), "MY WAY" + text);
        EXPECT_EQ(count<Button>(), 3);
    };
    // Enters alone lead to a field, from none for the level's name to six for the next level, and
    // they confirm each value as it stands.
    for (std::size_t field = 0; field < 7; ++field) {
        desk.click<oEditButton>();
        desk.type(std::string(field, '\n'));
        escapesUnharmed();
    }
    for (const int column : {0, 1}) {
        desk.writeOn(middleOf(column, 0), "\b");
        escapesUnharmed();
    }
    desk.click<oNewButton>();
    escapesUnharmed();
    desk.escape();
    EXPECT_THAT(shownTexts(YELLOW), ElementsAre("WARNING: NO ENTRANCE!"));
    escapesUnharmed();
}

TEST(Editor, NewSavesUnderTheNewNameOnlyIfAskedTo) {
    // Y goes first, so the N round passes only if it starts without the copy.lvl that the Y round
    // wrote.
    for (const std::string answer : {"Y", "N"}) {
        const std::string original = levelText({"1"});
        Editing desk(original);
        desk.click(middleOf(0, 0), MouseButton::Right);
        desk.click<oEditButton>();
        // The Enter after six Backspaces is refused, so COPY lands in the name field. Its own
        // Enter confirms it, and the Escape that follows drops only the next field.
        desk.type("\b\b\b\b\b\b\nCOPY\n");  // an empty field cannot be passed
        desk.escape();
        desk.click<oNewButton>();
        desk.type(answer);
        EXPECT_EQ(desk.editor().status, oLevelEditor::GET_FILE_NAME);
        EXPECT_EQ(readFile("levels/my way.lvl"), original);
        EXPECT_EQ(readFile("levels/copy.lvl"), answer == "Y" ? std::optional(levelText({})) : std::nullopt);
    }
}

TEST(Editor, KeepsTheLevelWhenItCannotBeWritten) {
    Editing desk;
    desk.click(middleOf(0, 0));
    // remove() takes a directory only when it is empty, which holds here because nothing has been
    // saved yet.
    std::filesystem::remove("levels");
    const auto stillHasTheLevel = [&] {
        ASSERT_TRUE(isRoom(rLevelEditor));
        EXPECT_THAT(shownTexts(RED), ElementsAre("THE LEVEL COULD NOT BE SAVED!"));
        EXPECT_EQ(desk.row(0), "@00000");
    };
    // A test run has to write the level too, so it fails like a save and must leave customLevel
    // unset.
    desk.click<oTestButton>();
    stillHasTheLevel();
    EXPECT_FALSE(global.customLevel);
    desk.click<oNewButton>();
    desk.type("Y");
    stillHasTheLevel();
    desk.escape();
    desk.type("Y");
    stillHasTheLevel();

    // The failures must not block a later attempt: the same keys succeed once the folder is back.
    std::filesystem::create_directory("levels");
    desk.escape();
    desk.type("Y");
    EXPECT_TRUE(fileExists("levels/my way.lvl"));
}

}  // namespace
}  // namespace umberlok
