/*
 * Gives the editor its clicks, typing and text fitting. A Button keeps its press from one mouse
 * event to the next and clicks on a release that finds it still held, while a plain Clickable
 * needs just the release. Widths become character counts by the small font's width, so a text is
 * cut between characters and not inside their bytes.
 */
#include "editor/controls.h"

#include <algorithm>
#include <utility>

#include "core/common.h"
#include "engine/runtime.h"
#include "frontend/control_labels.h"
#include "frontend/scenes/title.h"
#include "frontend/text.h"

namespace umberlok {
namespace {

constexpr int BLINK_FRAMES = 12;

bool isLeftButton(const MouseEvent& event, MouseEvent::Action action) {
    return event.over && event.button == MouseButton::Left && event.action == action;
}

std::size_t charactersIn(int width) {
    // A label wider than the space leaves a negative width, which would become a huge count if
    // cast unclamped.
    return static_cast<std::size_t>(std::max(width, 0) / global.fontSmallWidth);
}

}  // namespace

DEFINE_KIND(Clickable, Instance).depth(Depth::OVERLAY - 1);
DEFINE_KIND(Button, Clickable);

void Clickable::onMouse(const MouseEvent& event) {
    if (visible && isLeftButton(event, MouseEvent::Released)) onClick();
}

void Button::onMouse(const MouseEvent& event) {
    if (event.action == MouseEvent::Left) pressed_ = false;
    if (isLeftButton(event, MouseEvent::Pressed)) pressed_ = true;
    // The press is taken back before onClick runs, since a click may destroy the button, as the
    // editor's enter() does.
    if (isLeftButton(event, MouseEvent::Released) && std::exchange(pressed_, false)) onClick();
}

void Button::draw() {
    drawPicture(pressed_ ? pressedPicture() : picture, 0, x, y);
}

void typeKey(std::string& text, int rawCode) {
    if (rawCode != Key::Backspace && rawCode != Key::Delete) {
        text += scrGetChar(rawCode);
    } else {
        removeLastCharacter(text);
    }
}

void drawTyping(const std::string& label, std::string_view text, double x, double y, int width) {
    std::u32string characters = decodeText(text);
    const std::size_t fitting = charactersIn(width - textWidth(label, TextSize::Small));
    // With room for 10 characters, a text of 14 loses its first 4.
    if (characters.size() > fitting) characters.erase(0, characters.size() - fitting);
    const std::string line = label + encodeText(characters);
    drawText(line, TextSize::Small, WHITE, x, y);

    // Shown in frames 0 to 11, hidden in 12 to 23.
    if (runtime().frameCount() / BLINK_FRAMES % 2 != 0) return;
    const double caret = x + textWidth(line, TextSize::Small);
    drawRectangle(caret + 1, y, caret + 2, y + global.fontSmall.letterHeight() - 1, YELLOW);
}

std::string cutToWidth(std::string_view text, int width) {
    return encodeText(decodeText(text).substr(0, charactersIn(width)));
}

void leaveForTitle() {
    global.gameStart = false;
    global.titleStart = oTitle::BY_THE_ROPE;
    goToRoom(rTitle);
}

}  // namespace umberlok
