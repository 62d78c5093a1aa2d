/*
 * Runs the level editor as a machine of states: keys and the mouse change the state or the chosen
 * palette entry, and step() paints while the state is EDIT. enter() changes the state and sets up
 * the buttons, the cursor and the text to be typed to match. Typing works on a copy, which
 * acceptText() writes back through fieldOf(). Painting changes the level in memory, and
 * saveLevel() or scrTestLevel() is handed that level when the user saves or tests.
 */
#include "editor/editor.h"

#include <algorithm>
#include <utility>

#include "core/common.h"
#include "core/input/buttons.h"
#include "editor/loader.h"
#include "editor/placeholders.h"

namespace umberlok {
namespace {

// In characters. Even in the widest of them, it is all kept when the level is read again.
constexpr int LONGEST_CELL_TEXT = 38;
constexpr int WIDEST_CHARACTER = 4;  // bytes
static_assert(std::cmp_less_equal(LONGEST_CELL_TEXT * WIDEST_CHARACTER, CustomLevel::LONGEST_TEXT));
constexpr int SCROLL_ZONE = 16;
constexpr int SCROLL_SPEED = 4;

oCursObj& cursor() {
    return *first<oCursObj>();
}

// The whole of a wide screen takes the mouse, so that the level scrolls at its true edge.
bool isMouseInView() {
    const Point mouse = input().mouseInRoom();
    return view().contains(mouse.x, mouse.y);
}

// The margin takes no paint, even where the cursor already stands on the level's first cells.
bool isMouseInLevel() {
    const Point mouse = input().mouseInRoom();
    return mouse.x > CELL && mouse.y > CELL && mouse.x < room().width - CELL && mouse.y < room().height - CELL;
}

bool isMouseOnButton() {
    const Point mouse = input().mouseInRoom();
    return findAt<Button>(std::floor(mouse.x), std::floor(mouse.y));
}

// A click may be over before the frame comes.
bool isDown(MouseButton button) {
    return input().mouseHeld(button) || input().mousePressed(button);
}

void moveCursorToMouse() {
    const Point mouse = input().mouseInRoom();
    cursor().placeAt(snapped(mouse.x - 8, CELL), snapped(mouse.y - 8, CELL));
}

void scrollAtEdges() {
    const auto scroll = [](double& edge, double mouse, int size, int roomSize) {
        if (mouse > size - SCROLL_ZONE) edge += SCROLL_SPEED;
        if (mouse < SCROLL_ZONE) edge -= SCROLL_SPEED;
        // A view 320 wide in a room 672 wide can stand from 0 to 352. The room must be no smaller
        // than the view, since std::clamp needs its bounds in order.
        edge = std::clamp<double>(edge, 0, roomSize - size);
    };
    const Point mouse = input().mouseOnScreen();
    scroll(view().x, mouse.x, view().width, room().width);
    scroll(view().y, mouse.y, view().height, room().height);
}

}  // namespace

DEFINE_KIND(oLevelEditor, Instance).depth(Depth::OVERLAY);

void oLevelEditor::create() {
    level.nextLevel = tr("NONE");
    select(BLOCKS, 0);
    if (global.testLevel.empty()) {
        enter(GET_FILE_NAME);
    } else {
        open(global.testLevel, readTestLevel());
    }
}

// By the raw code, since the game reads Y as Z.
void oLevelEditor::onKey(const KeyEvent& event) {
    if (!event.pressed) return;
    if (status == EDIT) {
        keyInEdit(event.rawCode);
    } else if (status == EXIT || status == NEW) {
        keyInQuestion(event.rawCode);
    } else {
        keyInText(event.rawCode);
    }
}

void oLevelEditor::onMouse(const MouseEvent& event) {
    if (status != EDIT) return;
    if (event.action == MouseEvent::WheelUp) select(dropSelect, dropVal + 1);
    if (event.action == MouseEvent::WheelDown) select(dropSelect, dropVal - 1);
}

void oLevelEditor::step() {
    // Taken and cleared before the early return, so that it holds a test back for one frame, even
    // if the mouse is out of view.
    const bool wasTyping = std::exchange(justResumed, false);
    if (status != EDIT || !isMouseInView()) {
        // Forgotten, or a button held while the mouse leaves the view would draw a line to where
        // it comes back.
        lastStroke.reset();
        return;
    }
    // Scrolling goes first, since the buttons are then placed by the view it has moved.
    scrollAtEdges();
    placeButtons();
    moveCursorToMouse();
    if (checkAttackPressed() && !wasTyping) {
        startTest();
    } else {
        useBrush();
    }
}

void oLevelEditor::roomEnd() {
    window().cursorVisible = false;
}

void oLevelEditor::enter(State state) {
    status = state;
    saveFailed = false;
    justResumed = cursor().visible = window().cursorVisible = state == EDIT;
    destroyAll<Button>();
    if (state == EDIT) {
        makeButtons();
    } else if (state != EXIT && state != NEW) {
        textEdit = fieldOf(state);
    }
}

// A name that no file has begins a new level.
void oLevelEditor::open(const std::string& name, std::optional<CustomLevel> found) {
    levelName = name;
    if (found) level = std::move(*found);
    enter(EDIT);
}

std::string& oLevelEditor::fieldOf(State state) {
    switch (state) {
        case INFO_AUTHOR: return level.author;
        case INFO_MUSIC: return level.music;
        case INFO_LIFE: return level.lifeStart;
        case INFO_BOMBS: return level.bombStart;
        case INFO_ROPE: return level.ropeStart;
        case INFO_NEXT: return level.nextLevel;
        case EDIT_DOOR:
        case EDIT_MSG: return level.levelArray[editedCell].text;
        default: return levelName;
    }
}

void oLevelEditor::keyInEdit(int key) {
    if (key >= '1' && key < '1' + PALETTE_COUNT) select(static_cast<Palette>(key - '1'), 0);
    if (key == 'S') select(dropSelect, dropVal + 1);
    if (key == 'A') select(dropSelect, dropVal - 1);
    if (key == 'E') editTextUnderCursor();
    if (key == Key::Escape) enter(EXIT);
}

void oLevelEditor::keyInQuestion(int key) {
    if (key == Key::Escape) enter(EDIT);
    if (key != 'Y' && key != 'N') return;

    // An N skips the save and goes on to leave. A failed save goes back to EDIT with the level
    // still in memory.
    if (key == 'Y' && !saveLevel(levelName, level)) {
        enter(EDIT);
        // Set after enter(), which clears it.
        saveFailed = true;
    } else if (status == EXIT) {
        deleteTestLevel();
        leaveForTitle();
    } else {
        // With a name still in it, the restarted editor would open the test level instead of
        // asking for a name.
        global.testLevel.clear();
        restartRoom();
    }
}

void oLevelEditor::keyInText(int key) {
    if (key == global.keyEnter) {
        acceptText();
    } else if (key == Key::Escape) {
        status == GET_FILE_NAME ? leaveForTitle() : enter(EDIT);
    } else {
        std::string typed = textEdit;
        typeKey(typed, key);
        // Growth counts as well as length, so a text already too long can still be rubbed out:
        // going from 41 characters to 40 is let through.
        const bool overflows =
            isInCellText() && textLength(typed) > LONGEST_CELL_TEXT && typed.size() > textEdit.size();
        if (!overflows) textEdit = typed;
    }
}

void oLevelEditor::acceptText() {
    if (textEdit.empty() && !isInCellText()) return;
    if (status == GET_FILE_NAME) {
        open(textEdit, readLevel(textEdit));
        return;
    }
    fieldOf(status) = textEdit;
    // The questions follow the order of State: INFO_NAME leads to INFO_AUTHOR, and so on to
    // INFO_NEXT. That one and the two cell texts, which stand after it, go back to EDIT.
    enter(status < INFO_NEXT ? static_cast<State>(status + 1) : EDIT);
}

void oLevelEditor::editTextUnderCursor() {
    const auto index = CustomLevel::indexAt({cursor().x, cursor().y});
    if (!index || !isMouseInView() || !isMouseInLevel()) return;
    // Set before enter(), which reads the cell's text through fieldOf().
    editedCell = *index;
    if (level.levelArray[editedCell].isDoor()) enter(EDIT_DOOR);
    if (level.levelArray[editedCell].isSign()) enter(EDIT_MSG);
}

void oLevelEditor::startTest() {
    saveFailed = !scrTestLevel(levelName, level);
}

// Stepping past either end of a palette comes round to the other.
void oLevelEditor::select(Palette palette, int entry) {
    const int size = static_cast<int>(unlockedEntriesOf(palette).size());
    dropSelect = palette;
    // With 24 entries, -1 gives 23 and 24 gives 0. The size is added because % keeps the sign of a
    // negative number.
    dropVal = (entry + size) % size;
    cursor().picture = selected().picture;
}

// A quick drag passes several cells in a frame, and leaves none of them out.
void oLevelEditor::useBrush() {
    // Left wins when both are down, unless the mouse is on a Button; there the right one still
    // erases.
    const bool paints = isDown(MouseButton::Left) && !isMouseOnButton();
    if (!isMouseInLevel() || (!paints && !isDown(MouseButton::Right))) {
        lastStroke.reset();
        return;
    }
    const bool isNewStroke = input().mousePressed(MouseButton::Left) || input().mousePressed(MouseButton::Right);
    const Point to{cursor().x, cursor().y};
    const Point from = isNewStroke ? to : lastStroke.value_or(to);
    const int steps = std::max(toPixel(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))) / CELL, 1);
    // Counts from 1, since the cell at the start of the drag was painted the frame before. If
    // cells are 16 wide, a drag of 48 takes 3 steps, at a third, two thirds and the whole of the
    // way. Without movement the single step paints the cell under the cursor.
    for (int step = 1; step <= steps; ++step) {
        const double part = 1.0 * step / steps;
        scrCreateTile(paints ? selected().symbol : Symbol::EMPTY,
                      {snapped(std::lerp(from.x, to.x, part), CELL), snapped(std::lerp(from.y, to.y, part), CELL)});
    }
    lastStroke = to;
}

void oLevelEditor::scrCreateTile(char32_t symbol, Point corner) {
    // The whole cell is replaced, its text with it; a corner outside the level is passed over.
    if (const auto index = CustomLevel::indexAt(corner)) level.levelArray[*index] = {symbol, ""};
}

}  // namespace umberlok
