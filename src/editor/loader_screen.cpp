/*
 * Lets the player choose a custom level from a list or by typing its name. Clicks and keys both
 * write to levelName, and load() passes that to the oLoadLevel of the room. If the level exists it
 * is built at once and the menu destroys itself with its buttons; otherwise a complaint shows for
 * a while. The rows are made once, and turnTo() fills them anew for each page.
 */
#include "editor/loader_screen.h"

#include "core/common.h"
#include "core/input/gamepad.h"
#include "editor/level_file.h"
#include "editor/loader.h"
#include "frontend/text.h"
#include "pictures/editor.h"

namespace umberlok {
namespace {

constexpr int ROWS_A_PAGE = 10;
constexpr int COMPLAINT_FRAMES = 60;

constexpr Point BOARD{16, 48};
constexpr Point LOAD_BUTTON{256, 64};
constexpr int LEFT_EDGE = 32;
constexpr int RIGHT_EDGE = 288;

// Row 0 is at 112 and row 9 at 184. Row 10 would be at 192, which is the lower edge of the list,
// and the page-down arrow is placed to end there.
constexpr double rowY(int row) {
    return 112 + 8 * row;
}

void unmarkRows() {
    for (oMenuSel& row : all<oMenuSel>()) row.picture = sMenuSelOff;
}

void drawCentred(std::string_view text, TextSize size, Colour colour, double y) {
    drawTextHCentered(text, size, colour, view().x, y);
}

}  // namespace

DEFINE_KIND(oPageUp, Clickable).picture(sPageUp);
DEFINE_KIND(oPageDown, Clickable).picture(sPageDown);
DEFINE_KIND(oMenuSel, Clickable).picture(sMenuSelOff);
DEFINE_KIND(oLoadButton, Button).picture(sLoadButton);
DEFINE_KIND(oLevelMenu, Instance).depth(Depth::OVERLAY);

void oMenuSel::draw() {
    constexpr int INDENT = 8;
    drawSelf();
    drawText(cutToWidth(name, width() - INDENT), TextSize::Small, WHITE, x + INDENT, y);
}

Picture oLoadButton::pressedPicture() const {
    return sLoadButtonPressed;
}

void oLevelMenu::create() {
    window().cursorVisible = true;
    levelName = global.firstCustomLevel;
    levelList = levelNames();

    addClickable<oLoadButton>(LOAD_BUTTON, [this] { load(); });
    addClickable<oPageUp>({RIGHT_EDGE - CELL, rowY(0)}, [this] { turnTo(page - 1); });
    addClickable<oPageDown>({RIGHT_EDGE - CELL, rowY(ROWS_A_PAGE) - CELL}, [this] { turnTo(page + 1); });
    for (int number = 0; number < ROWS_A_PAGE; ++number) {
        // turnTo() fills the rows in the order in which all<oMenuSel>() gives them, not by number.
        auto& row = spawn<oMenuSel>(LEFT_EDGE, rowY(number));
        row.onClick = [this, &row] { pick(row); };
    }
    // This comes last, because turnTo() uses the arrows and rows without checking that they are
    // there.
    turnTo(1);
}

void oLevelMenu::onKey(const KeyEvent& event) {
    // Enter is left to step(), which loads the level, so it never reaches the typed name.
    if (!event.pressed || event.rawCode == global.keyEnter) return;
    if (event.rawCode == Key::Escape) leaveForTitle();
    if (event.rawCode == Key::Up && page > 1) turnTo(page - 1);
    if (event.rawCode == Key::Down && page < numPages()) turnTo(page + 1);
    typeKey(levelName, event.rawCode);
    // After a key the typed name may differ from the row that was picked, so no row stays marked.
    unmarkRows();
}

// What is built during the step sits that step out, so the press that loads a level does nothing in it.
void oLevelMenu::step() {
    countDown(msgTimer);
    const oGamepad* pad = global.gamepad.get();
    if (input().keyPressed(global.keyEnter) || (pad && (pad->startPressed || pad->attackPressed))) load();
}

void oLevelMenu::draw() {
    drawCentred(tr("CUSTOM LEVELS"), TextSize::Large, WHITE, 20);
    drawPicture(sLoaderMenu, 0, BOARD.x, BOARD.y);
    drawTyping("LOAD LEVEL: ", levelName, LEFT_EDGE, LOAD_BUTTON.y + 4, toPixel(LOAD_BUTTON.x) - LEFT_EDGE - 8);

    const std::string pages = std::to_string(page) + "/" + std::to_string(numPages());
    drawText(tr("LEVELS"), TextSize::Small, YELLOW, LEFT_EDGE, 96);
    drawText(pages, TextSize::Small, YELLOW, RIGHT_EDGE - textWidth(pages, TextSize::Small), 96);
    if (msgTimer > 0) {
        drawCentred(tr("NO SUCH LEVEL EXISTS!"), TextSize::Small, RED, 205);
    } else {
        drawCentred(tr("PRESS ESCAPE TO RETURN TO TITLE."), TextSize::Small, YELLOW, 205);
    }
}

void oLevelMenu::onDestroy() {
    // The buttons and rows are instances of their own, and their click handlers point back to this
    // menu, so they must not outlive it.
    destroyAll<Clickable>();
    window().cursorVisible = false;
}

void oLevelMenu::roomEnd() {
    // The room can also end while the menu is still open, and the cursor has to be hidden then
    // too.
    window().cursorVisible = false;
}

int oLevelMenu::numPages() const {
    // Rounds up: 20 names fill 2 pages and 21 need 3. Without names it is 0, which keeps the
    // page-down arrow hidden.
    return (static_cast<int>(levelList.size()) + ROWS_A_PAGE - 1) / ROWS_A_PAGE;
}

void oLevelMenu::turnTo(int newPage) {
    page = newPage;
    first<oPageUp>()->visible = page > 1;
    first<oPageDown>()->visible = page < numPages();
    // Page 3 begins at entry 20. With 25 names its first five rows are shown and the others
    // hidden, and those keep their old names unseen.
    for (auto entry = static_cast<std::size_t>(page - 1) * ROWS_A_PAGE; oMenuSel & row : all<oMenuSel>()) {
        row.visible = entry < levelList.size();
        if (row.visible) row.name = levelList[entry++];
    }
    unmarkRows();
}

void oLevelMenu::pick(oMenuSel& row) {
    levelName = row.name;
    // Every mark is cleared first, so that only one row is marked at a time.
    unmarkRows();
    row.picture = sMenuSelOn;
}

void oLevelMenu::load() {
    // Needs an oLoadLevel in the room, which is what spawns this menu.
    if (first<oLoadLevel>()->startRun(levelName)) {
        destroy();
    } else {
        msgTimer = COMPLAINT_FRAMES;
    }
}

}  // namespace umberlok
