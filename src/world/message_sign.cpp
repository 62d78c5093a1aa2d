/*
 * Shows a sign's text when the player meets it. The sign's own message is shown first; if a lesson
 * is listed for the sign's exact position, its two lines then replace the text. Words in braces
 * become the labels of the player's current controls and are recorded for highlighting.
 */
#include "world/message_sign.h"

#include <algorithm>
#include <array>

#include "core/common.h"
#include "core/player/player.h"
#include "frontend/control_labels.h"
#include "pictures/terrain.h"

namespace umberlok {
namespace {

constexpr int READING_TIME = 200;

// A word in braces stands for the player's own key or button. With the longest of those, a line must fit 40 characters.
struct Lesson {
    Point sign;
    std::string_view first;
    std::string_view second;
};

constexpr auto LESSONS = std::to_array<Lesson>({
    {{32, 64}, phrase("WELCOME TO THE PRACTICE CAVE!"), phrase("NEW HERE? READ EVERY SIGN YOU PASS.")},
    {{80, 96}, phrase("{JUMP} JUMPS. HOLD IT TO GO HIGHER."), {}},
    {{176, 96}, phrase("LEAP AT A HIGH LEDGE TO HANG FROM IT."), {}},
    {{240, 64}, phrase("CRACK YOUR WHIP WITH {ATTACK}."), {}},
    {{384, 96}, phrase("GOLD AND GEMS ARE YOURS FOR THE TAKING."), {}},
    {{512, 32}, phrase("UP AND {ATTACK} OPENS A CHEST."), {}},
    {{544, 112}, phrase("HOLD DOWN TO DUCK, AND MOVE TO CRAWL."), {}},
    {{576, 128}, phrase("CRAWL OFF AN EDGE TO HANG FROM IT."), phrase("LOOK FIRST: A LONG FALL HURTS!")},
    {{640, 96}, phrase("UP AND DOWN TAKE YOU ALONG A LADDER."), {}},
    {{608, 256}, phrase("DUCK AND PRESS {ATTACK} TO LIFT THINGS."), {}},
    {{576, 256}, phrase("PRESS {ATTACK} TO THROW OR USE THEM."), phrase("HOLD UP TO LOB, OR DOWN TO DROP.")},
    {{496, 256}, phrase("TAP {ITEM} UNTIL YOU HOLD A ROPE."), phrase("{ATTACK} TOSSES IT UP TO CLIMB.")},
    {{432, 176}, phrase("DUCK AT A LEDGE AND PRESS {ATTACK}"), phrase("TO LET A ROPE DOWN INSTEAD.")},
    {{384, 208}, phrase("TO RUN, HOLD {ATTACK} OR {RUN}."), {}},
    {{256, 208}, phrase("OPEN THE CRATE LIKE A CHEST: BOMBS!"), {}},
    {{224, 208}, phrase("TAP {ITEM} UNTIL YOU HOLD A BOMB."), phrase("LIGHT IT WITH {ATTACK}, THEN THROW IT!")},
    {{96, 256}, phrase("THE TRUE CAVES LIE BEYOND THIS DOOR."), phrase("THEY ARE FULL OF TRAPS. TREAD SOFTLY!")},
});

// The table is constant, so it stores pointers to members instead of the bindings themselves.
// label() reads them through global each time, and a rebound key shows up the next time a sign is
// read.
struct Control {
    std::string_view placeholder;
    std::string_view touchButton;
    int Bindings::*key;
    int Bindings::*padButton;

    std::string label() const {
        // Visible touch controls take precedence over both key and pad bindings.
        if (global.touchControlsVisibility > 0) return std::string(touchButton);
        return controlLabel(global.*key, global.*padButton);
    }
};

constexpr auto CONTROLS = std::to_array<Control>({
    {"{JUMP}", "B", &Bindings::keyJumpVal, &Bindings::joyJumpVal},
    {"{ATTACK}", "A", &Bindings::keyAttackVal, &Bindings::joyAttackVal},
    {"{ITEM}", "X", &Bindings::keyItemVal, &Bindings::joyItemVal},
    {"{RUN}", "Y", &Bindings::keyRunVal, &Bindings::joyRunVal},
});

// Cuts a line into parts, of which the controls' labels are highlighted.
void writeLine(std::string_view text, std::vector<std::string>& parts, std::vector<int>& highlights) {
    // Parts are started afresh, while highlights are only appended to. "TO RUN, HOLD {ATTACK} OR
    // {RUN}." becomes five parts, "TO RUN, HOLD ", a label, " OR ", a label and ".", with
    // highlights 1 and 3.
    parts = {""};
    while (!text.empty()) {
        const auto control =
            std::ranges::find_if(CONTROLS, [text](const Control& each) { return text.starts_with(each.placeholder); });
        if (control == CONTROLS.end()) {
            // Text is copied one char at a time, so a brace that starts no known placeholder
            // appears as it stands.
            parts.back() += text.front();
            text.remove_prefix(1);
            continue;
        }
        // The size before the push is the index that the label is about to take.
        highlights.push_back(static_cast<int>(parts.size()));
        parts.push_back(control->label());
        // A fresh empty part keeps the text that follows out of the highlighted label.
        parts.emplace_back();
        text.remove_prefix(control->placeholder.size());
    }
}

// Positions must match exactly, so moving a sign means changing its entry in LESSONS too. In
// rLoadLevel no lesson applies, and a sign there keeps its own message even if its position is in
// the table.
const Lesson* lessonAt(Point sign) {
    if (isRoom(rLoadLevel)) return nullptr;
    const auto lesson = std::ranges::find(LESSONS, sign, &Lesson::sign);
    return lesson == LESSONS.end() ? nullptr : &*lesson;
}

}  // namespace

DEFINE_KIND(oMsgSign, oDrawnSprite).picture(sMsgSign).depth(Depth::DOOR).meets(&oMsgSign::beReadBy);

void oMsgSign::beReadBy(const oPlayer1& /*reader*/) {
    showMessage(message, "", READING_TIME);
    if (const Lesson* lesson = lessonAt({x, y})) {
        // The whole line is translated before it is cut, so translations must keep the
        // placeholders unchanged. An empty second line still resets message2 to one empty part.
        writeLine(tr(lesson->first), global.message, global.messageHighlights);
        writeLine(tr(lesson->second), global.message2, global.message2Highlights);
    }
}

}  // namespace umberlok
