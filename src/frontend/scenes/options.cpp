/*
 * Builds a mouse-driven options panel whose controls work directly on the global settings. A
 * shared base turns a left press over a control into a call of press(), and each kind of control
 * decides what that means: choose a scale, flip a flag, start a drag or show a button as held.
 * Check boxes and sliders hold references to their settings, so a change counts immediately and
 * there is no step for applying it.
 */
#include "frontend/scenes/options.h"

#include <algorithm>

#include "core/common.h"
#include "frontend/text.h"
#include "pictures/scenes.h"

namespace umberlok {
namespace {

constexpr int NOTCH = 8;  // pixels to a step of a slider
constexpr double FIRST_NOTCH = 8;
constexpr double LAST_NOTCH = 144;

void drawCaption(const Instance& box, std::string_view text) {
    drawText(text, TextSize::Small, WHITE, box.x + 12, box.y);
}

void drawHeading(std::string_view text, double x, double y) {
    drawText(text, TextSize::Small, YELLOW, x, y);
}

}  // namespace

DEFINE_KIND(oOptions, Instance).depth(Depth::OVERLAY);
DEFINE_KIND(Widget, Instance).depth(Depth::FOREMOST);
DEFINE_KIND(oRadioBox, Widget).picture(sBox);
DEFINE_KIND(CheckBox, Widget).picture(sBox);
DEFINE_KIND(oCheckBox, CheckBox);
DEFINE_KIND(oCheckBox2, CheckBox);
DEFINE_KIND(oCheckBox3, CheckBox);
DEFINE_KIND(oCheckBox4, CheckBox);
DEFINE_KIND(Slider, Widget).picture(sSlider);
DEFINE_KIND(oSlider1, Slider);
DEFINE_KIND(oSlider2, Slider);
DEFINE_KIND(RoomButton, Widget);
DEFINE_KIND(oKeyConfigButton, RoomButton).picture(sKeyConfigButton);
DEFINE_KIND(oJoyConfigButton, RoomButton).picture(sJoyConfigButton);

void oOptions::create() {
    window().cursorVisible = true;
}

void oOptions::step() {
    if (input().keyPressed(global.keyEscape)) goToRoom(rTitle);
}

void oOptions::draw() {
    drawHeading(tr("SCREEN SCALE"), 8, 10);
    drawHeading(tr("MUSIC"), 8, 149);
    drawHeading(tr("SOUND"), 8, 173);
    drawHeading(tr("CONTROLS"), 172, 149);
}

void oOptions::roomEnd() {
    window().cursorVisible = false;
}

void Widget::onMouse(const MouseEvent& event) {
    if (event.over && event.action == MouseEvent::Pressed && event.button == MouseButton::Left) press();
}

int oRadioBox::scale() const {
    // The position is the setting: a box at y = 32 gives (32 - 16) / 8 = 2 and is captioned "2X".
    // Moving a box in the room changes the scale it selects.
    return (toPixel(y) - 16) / 8;
}

void oRadioBox::press() {
    global.screenScale = scale();
}

void oRadioBox::draw() {
    drawPicture(global.screenScale == scale() ? sBoxMarked : sBox, 0, x, y);
    drawCaption(*this, std::to_string(scale()) + "X");
}

oCheckBox::oCheckBox() : CheckBox(global.fullscreen, phrase("FULLSCREEN")) {}
oCheckBox2::oCheckBox2() : CheckBox(global.graphicsHigh, phrase("FINE DETAIL")) {}
oCheckBox3::oCheckBox3() : CheckBox(global.downToRun, phrase("RUN WHILE DUCKING")) {}
oCheckBox4::oCheckBox4() : CheckBox(global.gamepadOn, phrase("USE GAMEPAD")) {}

void CheckBox::press() {
    option_ = !option_;
}

void CheckBox::draw() {
    drawPicture(option_ ? sBoxChecked : sBox, 0, x, y);
    // Translated at each draw, since the stored caption is the untranslated phrase.
    drawCaption(*this, tr(caption_));
}

void Slider::create() {
    // step() derives the volume from x, so x must first be set from the volume, or the handle's
    // place in the room would overwrite the setting.
    x = volume_ * NOTCH;
}

void Slider::step() {
    // The button's state is polled because the pointer may be well off the slider when it is let
    // go.
    focus = focus && input().mouseHeld(MouseButton::Left);
    // While dragged the handle keeps 4 pixels left of the pointer, within 8 and 144, so a drag
    // sets volumes from 1 to 18. A pointer at 103 puts it at 99, and 99 / 8 gives 12.
    x = focus ? std::clamp(input().mouseInRoom().x - 4, FIRST_NOTCH, LAST_NOTCH) : snapped(x, NOTCH);
    volume_ = static_cast<int>(x) / NOTCH;
    if (focus) setVolumeStep(sample_, volume_);
}

oSlider1::oSlider1() : Slider(global.musicVol, musCave) {}

void oSlider1::press() {
    Slider::press();
    // Started here so that the drag has something to be heard on.
    playMusic(musCave);
}

void oSlider1::step() {
    Slider::step();
    // Slider::step has just updated focus, so the music stops in the same step in which the handle
    // is let go.
    if (!focus) stopAllMusic();
}

oSlider2::oSlider2() : Slider(global.soundVol, sndJump) {}

void oSlider2::press() {
    Slider::press();
    alarm[SAMPLE] = 1;
}

void oSlider2::onAlarm(int /*which*/) {
    // Not setting the alarm again is what ends the repeated sample after the drag.
    if (!focus) return;
    playSound(sndJump);
    alarm[SAMPLE] = 20;
}

oKeyConfigButton::oKeyConfigButton() : RoomButton(rKeyConfig, sKeyConfigButton, sKeyConfigButtonPressed) {}
oJoyConfigButton::oJoyConfigButton() : RoomButton(rJoyConfig, sJoyConfigButton, sJoyConfigButtonPressed) {}

void RoomButton::onMouse(const MouseEvent& event) {
    Widget::onMouse(event);
    const bool released = event.over && event.action == MouseEvent::Released && event.button == MouseButton::Left;
    // The picture doubles as the record of a press. A press begun elsewhere, or one whose pointer
    // has left the button, finds it up and leads nowhere.
    if (released && picture == down_) goToRoom(destination_);
    // This Left is the pointer leaving the button, not the left mouse button.
    if (released || event.action == MouseEvent::Left) picture = up_;
}

}  // namespace umberlok
