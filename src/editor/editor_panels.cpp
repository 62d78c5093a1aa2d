// The editor's buttons, and all that it writes over the level.

#include <array>

#include "core/common.h"
#include "editor/editor.h"
#include "editor/placeholders.h"
#include "frontend/text.h"
#include "pictures/editor.h"

namespace umberlok {
namespace {

constexpr Colour PANEL = Colour::fromHex(0x140f1c);
constexpr Colour PANEL_RIM = Colour::fromHex(0x945e3c);
constexpr Colour MUTED = Colour::fromHex(0x9a92b0);
constexpr double BAR_ALPHA = 0.6;

// At 8 pixels a character this holds 38, as many as LONGEST_CELL_TEXT lets a sign have, so the two
// change together.
constexpr int TEXT_WIDTH = 304;  // of a panel: the longest sign
constexpr int LINE = 12;
// The line below comes at 114 and the hint at 132, within the typing panel's 92 to 147.
constexpr int TYPING_Y = 102;

// From the nearer edge of the view.
constexpr int EDIT_BUTTON_X = 16;
constexpr int NEW_BUTTON_X = 88;
constexpr int TEST_BUTTON_X = 48;
constexpr int BAR_TEXT_X = 40;

constexpr std::array INSTRUCTIONS{
    phrase("LEFT BUTTON PAINTS, RIGHT ERASES"),
    phrase("1-4: BLOCKS, ENEMIES, TRAPS, ITEMS"),
    phrase("A, S OR WHEEL: CHOOSE WHAT TO PAINT"),
    phrase("E: WRITE ON A DOOR OR A SIGN"),
    phrase("ESCAPE: SAVE AND LEAVE"),
};

// The bar gets out of the way of the level's top rows.
double barY() {
    // In a view 240 high the bar stands 208 down while the level's top is in sight, and 16 down
    // once the view has scrolled.
    return view().y + (view().y == 0 ? view().height - 32 : 16);
}

// From here on, heights count from the top of the view.

double panelLeft() {
    return view().x + (view().width - TEXT_WIDTH) / 2.0;
}

void drawPanel(int top, int bottom) {
    const View& shown = view();
    drawRectangle(shown.x, shown.y + top, shown.right(), shown.y + bottom, PANEL);
    for (const int rim : {top, bottom}) drawRectangle(shown.x, shown.y + rim, shown.right(), shown.y + rim, PANEL_RIM);
}

void drawLine(std::string_view text, Colour colour, int y) {
    // Cut, not wrapped: what goes past the panel's text width is not shown.
    drawText(cutToWidth(text, TEXT_WIDTH), TextSize::Small, colour, panelLeft(), view().y + y);
}

void drawCentred(std::string_view text, Colour colour, int y) {
    drawTextHCentered(text, TextSize::Small, colour, view().x, view().y + y);
}

void drawInput(const std::string& label, std::string_view text, int y) {
    drawTyping(label, text, panelLeft(), view().y + y, TEXT_WIDTH);
}

void drawTypingHint(int y) {
    drawCentred(tr("ENTER: ACCEPT   ESCAPE: GO BACK"), MUTED, y);
}

// With room for two lines from TYPING_Y.
void drawTypingPanel() {
    drawPanel(92, 147);
    drawTypingHint(132);
}

void drawSaveFailure() {
    drawPanel(108, 131);
    drawCentred(tr("THE LEVEL COULD NOT BE SAVED!"), RED, 116);
}

}  // namespace

DEFINE_KIND(oEditButton, Button).picture(sEditButton);
DEFINE_KIND(oNewButton, Button).picture(sNewButton);
DEFINE_KIND(oTestButton, Button).picture(sTestButton);

Picture oEditButton::pressedPicture() const {
    return sEditButtonPressed;
}

Picture oNewButton::pressedPicture() const {
    return sNewButtonPressed;
}

Picture oTestButton::pressedPicture() const {
    return sTestButtonPressed;
}

void oLevelEditor::makeButtons() {
    // The buttons hold this editor by pointer and must not outlive it. The first two go through
    // enter(), which destroys the Buttons, the clicked one too.
    spawn<oEditButton>().onClick = [this] { enter(INFO_NAME); };
    spawn<oNewButton>().onClick = [this] { enter(NEW); };
    spawn<oTestButton>().onClick = [this] { startTest(); };
    placeButtons();
}

void oLevelEditor::placeButtons() {
    // The pointers are used unchecked, so the three buttons must exist: makeButtons() has just
    // spawned them, and step() comes here in EDIT alone. In a view 320 wide they stand 16, 232 and
    // 272 from its left edge.
    first<oEditButton>()->placeAt(view().x + EDIT_BUTTON_X, barY());
    first<oNewButton>()->placeAt(view().right() - NEW_BUTTON_X, barY());
    first<oTestButton>()->placeAt(view().right() - TEST_BUTTON_X, barY());
}

void oLevelEditor::draw() {
    switch (status) {
        case GET_FILE_NAME: drawOpening(); break;
        case EDIT: drawBar(); break;
        case EXIT:
        case NEW: drawQuestion(); break;
        case EDIT_DOOR: drawTextBox(tr("LABEL:")); break;
        case EDIT_MSG: drawTextBox(tr("MESSAGE:")); break;
        default: drawInformation();
    }
    // Drawn last, to lie over the state's own panel. The message stays until the next enter() or a
    // test that starts.
    if (saveFailed) drawSaveFailure();
}

void oLevelEditor::drawBar() const {
    const oCursObj& cursor = *first<oCursObj>();
    const double left = view().x + BAR_TEXT_X;
    // The title ends where the new button begins: in a view 320 wide it gets 320 - 88 - 40 = 192
    // pixels.
    const std::string title = cutToWidth(levelName + " BY " + level.author, view().width - NEW_BUTTON_X - BAR_TEXT_X);
    drawRectangle(view().x, barY() - 2, view().right(), barY() + 17, PANEL, BAR_ALPHA);
    drawText(title, TextSize::Small, WHITE, left, barY());
    drawText(formatNumber(cursor.x) + ", " + formatNumber(cursor.y), TextSize::Small, WHITE, left, barY() + 8);
}

void oLevelEditor::drawOpening() const {
    drawPanel(36, 203);
    drawTextHCentered(tr("LEVEL EDITOR"), TextSize::Large, WHITE, view().x, 48);
    drawInput("EDIT LEVEL: ", textEdit, 82);
    drawLine(tr("NAME A NEW LEVEL OR ONE TO OPEN."), YELLOW, 82 + LINE);
    // Five lines from 118 to 166 leave the hint at 188 clear; a sixth would come at 178.
    for (int y = 118; const std::string_view instruction : INSTRUCTIONS) {
        drawLine(tr(instruction), MUTED, y);
        y += LINE;
    }
    drawTypingHint(188);
}

void oLevelEditor::drawInformation() const {
    // In the order of State, from INFO_NAME to INFO_NEXT, since the status picks the label:
    // INFO_MUSIC is 2 past INFO_NAME and gets the third.
    const std::array<std::string, INFO_NEXT - INFO_NAME + 1> labels{
        "LEVEL NAME: ", "AUTHOR: ", tr("MUSIC: "), "START LIFE: ", "START BOMBS: ", "START ROPE: ", "NEXT LEVEL: "};
    drawTypingPanel();
    drawInput(labels.at(status - INFO_NAME), textEdit, TYPING_Y);
    if (status == INFO_MUSIC) drawLine("CAVE, LUSH, ICE, TEMPLE, BOSS", YELLOW, TYPING_Y + LINE);
}

void oLevelEditor::drawQuestion() const {
    std::vector<std::string> warnings;
    // The warnings inform, and do not hold the save back.
    if (!level.has(Symbol::ENTRANCE)) warnings.push_back(tr("WARNING: NO ENTRANCE!"));
    if (!level.has(Symbol::EXIT)) warnings.push_back(tr("WARNING: NO EXIT!"));

    // The panel grows by a row for a warning: with letters 8 high it ends at 151 for one and at
    // 159 for two, whose rows start at 132 and 140.
    drawPanel(104, warnings.empty() ? 135 : 143 + global.fontSmallHeight * static_cast<int>(warnings.size()));
    drawCentred(tr("SAVE LEVEL? (Y/N)"), WHITE, 116);
    for (int y = 132; const std::string& warning : warnings) {
        drawCentred(warning, YELLOW, y);
        y += global.fontSmallHeight;
    }
}

void oLevelEditor::drawTextBox(const std::string& label) const {
    drawTypingPanel();
    drawLine(label, WHITE, TYPING_Y);
    // The label has its own line above, so the text gets the full width.
    drawInput("", textEdit, TYPING_Y + LINE);
}

}  // namespace umberlok
