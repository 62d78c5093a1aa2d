/*
 * Walks the player through a fixed list of controls and stores each answer straight into the
 * global bindings. The keyboard and gamepad screens share the counter, the layout and the exit to
 * the title, and differ in how they detect a fresh press. A question is answered by a press or
 * kept by Escape, and either way the counter moves on. The bindings are saved when the room ends.
 */
#include "frontend/scenes/rebinding.h"

#include <algorithm>

#include "core/common.h"
#include "core/input/gamepad.h"
#include "frontend/control_labels.h"
#include "frontend/settings.h"
#include "frontend/text.h"

namespace umberlok {
namespace {

constexpr int PANEL_WIDTH = 160;

// Asked in this order. The base keeps only a span over the table, so it must outlive the screen,
// as this static array does.
constexpr Rebinding::Question KEYS[] = {
    {phrase("UP"), &Bindings::keyUpVal},        {phrase("DOWN"), &Bindings::keyDownVal},
    {phrase("LEFT"), &Bindings::keyLeftVal},    {phrase("RIGHT"), &Bindings::keyRightVal},
    {phrase("JUMP"), &Bindings::keyJumpVal},    {phrase("ACTION"), &Bindings::keyAttackVal},
    {phrase("SWITCH"), &Bindings::keyItemVal},  {phrase("RUN"), &Bindings::keyRunVal},
    {phrase("BOMB"), &Bindings::keyBombVal},    {phrase("ROPE"), &Bindings::keyRopeVal},
    {phrase("PURCHASE"), &Bindings::keyPayVal},
};

constexpr Rebinding::Question BUTTONS[] = {
    {phrase("JUMP"), &Bindings::joyJumpVal},    {phrase("ACTION"), &Bindings::joyAttackVal},
    {phrase("SWITCH"), &Bindings::joyItemVal},  {phrase("RUN"), &Bindings::joyRunVal},
    {phrase("BOMB"), &Bindings::joyBombVal},    {phrase("ROPE"), &Bindings::joyRopeVal},
    {phrase("PURCHASE"), &Bindings::joyPayVal}, {phrase("START"), &Bindings::joyStartVal},
};

void writeCentred(std::string_view text, TextSize size, Colour colour, double y) {
    drawText(text, size, colour, centredIn(PANEL_WIDTH, text, size), y);
}

// The last key pressed in this frame, or 0. A phone's button may send several codes, of which the highest counts.
int keyJustPressed() {
    int code = 0;
    for (const KeyEvent& event : input().keyEvents()) {
        // If 90 and then 20 are pressed in one frame, a mobile build answers 90 and any other
        // build 20.
        if (event.pressed) code = global.mobileBuild ? std::max(code, event.code) : event.code;
    }
    return code;
}

}  // namespace

DEFINE_KIND(Rebinding, Instance).depth(Depth::OVERLAY);
DEFINE_KIND(oKeyConfig, Rebinding);
DEFINE_KIND(oJoyConfig, Rebinding);

void Rebinding::askNext() {
    ++status;
    // The counter now equals the number of questions, so no binding may be read any more. The step
    // and draw methods test isDone() first for that reason.
    if (isDone()) goToRoom(rTitle);
}

void Rebinding::drawQuestion(std::string_view prompt, const std::string& currentLabel) const {
    writeCentred(prompt, TextSize::Small, YELLOW, 32);
    writeCentred(tr(questions_[status].name), TextSize::Large, WHITE, 40);

    const std::string caption = tr("CURRENT: ");
    // Caption and label are centred as one text but drawn apart for their two colours. With widths
    // of 72 and 8 in a panel of 160, the caption starts at 40 and the label at 112.
    const double left = centredIn(PANEL_WIDTH, caption + currentLabel, TextSize::Small);
    drawText(caption, TextSize::Small, YELLOW, left, 80);
    drawText(currentLabel, TextSize::Small, WHITE, left + textWidth(caption, TextSize::Small), 80);
    writeCentred(tr("ESC TO KEEP SAME."), TextSize::Small, YELLOW, 112);
}

// The pause menu, which leads here, has silenced everything.
void Rebinding::roomEnd() {
    audio().resumeAll();
}

oKeyConfig::oKeyConfig() : Rebinding(KEYS) {}

void oKeyConfig::step() {
    const int code = keyJustPressed();
    if (code == 0 || isDone()) return;
    // Escape means "keep", so it can never be bound here.
    if (code != global.keyEscape) binding() = code;
    askNext();
}

void oKeyConfig::draw() {
    if (isDone()) return;
    drawQuestion(tr("PRESS KEY FOR"), keyName(binding()).value_or("KEY " + std::to_string(binding())));
}

void oKeyConfig::roomEnd() {
    keysSave();
    Rebinding::roomEnd();
}

oJoyConfig::oJoyConfig() : Rebinding(BUTTONS) {}

void oJoyConfig::step() {
    const int code = checkJoyButton();
    // Only the change from no button to some button counts, so holding one does not answer the
    // next question as well. A second button pressed while the first is down is ignored too.
    const bool pressed = code != 0 && !joy;
    // Updated before the return below, or a release would go unnoticed and no later press would
    // count.
    joy = code != 0;
    if (isDone() || (!pressed && !input().keyPressed(Key::Escape))) return;
    // If a button and Escape come in the same step, the button is bound.
    if (pressed) binding() = code;
    forgetPadPress();
    askNext();
}

void oJoyConfig::draw() {
    if (isDone()) return;
    drawQuestion(tr("PRESS BUTTON FOR"), scrGetJoy(binding()));
    // The warning needs both signs of absence: a pad that still has a description is not reported
    // as missing.
    if (!input().padConnected(global.joyid) && input().padDescription(global.joyid).empty()) {
        writeCentred(tr("NO GAMEPAD FOUND!"), TextSize::Small, RED, 128);
    }
}

void oJoyConfig::roomEnd() {
    joySave();
    Rebinding::roomEnd();
}

int checkJoyButton() {
    // The order settles ties: with A and B both held, A is returned. Zero is kept for "none",
    // which oJoyConfig::step relies on.
    for (const int code : {Pad::A, Pad::B, Pad::X, Pad::Y, Pad::Start, Pad::Back, Pad::LeftStick, Pad::RightStick,
                           Pad::LeftShoulder, Pad::RightShoulder, Pad::LeftTrigger, Pad::RightTrigger}) {
        if (padHolds(code)) return code;
    }
    return 0;
}

}  // namespace umberlok
