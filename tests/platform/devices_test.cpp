/*
 * Feeds made-up SDL events through Devices into Input and checks the keys, pointers and pads that
 * come out. One call of after() is one step: the events join SDL's queue, poll() collects them and
 * sample() updates the one shared Input, so a change over time takes several calls.
 */
#include "platform/devices.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"

namespace umberlok {
namespace {

// A 320 x 240 image in a window of 800 x 480: twice the size, with a bar of 80 pixels at each side.
class DevicesTest : public testing::Test {
protected:
    // Both must be set before a fixture opens its display: the dummy driver needs no screen, and
    // SDL otherwise drops pad input while no window has the focus.
    static void SetUpTestSuite() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    DevicesTest() { display.open({.size = {800, 480}}, {}); }

    const Input& after(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        input.sample(devices.poll());
        return input;
    }

    Display display;
    Devices devices{display};
    Input input;
};

SDL_Event key(Uint32 type, SDL_Scancode place, SDL_Keycode symbol) {
    return {.key = {.type = type, .keysym = {place, symbol}}};
}

TEST_F(DevicesTest, ShiftIsHeldUntilBothKeysAreUp) {
    after({key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT)});
    EXPECT_TRUE(after({key(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT)}).keyHeld(Key::Shift));
    EXPECT_TRUE(after({key(SDL_KEYUP, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT)}).keyReleased(Key::Shift));
}

TEST(KeyCodes, FollowTheLayoutWhereItHasALatinLetter) {
    EXPECT_EQ(keyCode({SDL_SCANCODE_W, SDLK_z}), 'Z');
    EXPECT_EQ(keyCode({SDL_SCANCODE_Z, U'я'}), 'Z');
    EXPECT_EQ(keyCode({SDL_SCANCODE_0, U'à'}), '0');
    EXPECT_EQ(keyCode({SDL_SCANCODE_KP_9, SDLK_KP_9}), 105);
    EXPECT_EQ(keyCode({SDL_SCANCODE_F12, SDLK_F12}), 123);
}

TEST_F(DevicesTest, PointersAreInPixelsOfTheImageAndAQuickTouchCounts) {
    // (101 - 80) / 2 = 10.5 and 479 / 2 = 239.5, so the pointer is in column 10 of the last row,
    // 239.
    const Point mouse = after({{.motion = {.type = SDL_MOUSEMOTION, .x = 80 + 21, .y = 479}}}).mouseOnScreen();
    EXPECT_EQ(std::floor(mouse.x), 10);
    EXPECT_EQ(std::floor(mouse.y), 239);
    const SDL_Event leaving{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}};
    EXPECT_LT(after({leaving}).mouseOnScreen().x, 0);  // so the editor neither scrolls nor paints

    input.setTouchKeys({{55, 55, 10, 'J'}});
    // SDL gives touches as fractions of the window: 0.25 is 200, 120 there, which is (200 - 80) /
    // 2, 120 / 2 = 60, 60 in the image.
    const auto finger = [](Uint32 type) { return SDL_Event{.tfinger = {.type = type, .x = 0.25F, .y = 0.25F}}; };
    EXPECT_TRUE(after({finger(SDL_FINGERDOWN), finger(SDL_FINGERUP)}).keyHeld('J'));
    EXPECT_FALSE(after({}).keyHeld('J'));
}

TEST_F(DevicesTest, APadComesAndGoes) {
    // Takes in whatever is already waiting, so that the one event counted below is the virtual
    // pad's.
    after({});
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_EQ(after({}).padEvents().size(), 1U);
    const int slot = input.padEvents().front().slot;

    // SDL finds a stick by its instance only while it is open, so the poll above must have opened
    // it.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_TRUE(after({}).padPressed(slot, Pad::Left));
    EXPECT_EQ(input.padValue(slot, Pad::LeftY), -1);

    SDL_JoystickDetachVirtual(device);
    EXPECT_FALSE(after({}).padConnected(slot));
    // The button was still down when the pad went, so losing the pad has to let go of it.
    EXPECT_FALSE(input.padHeld(slot, Pad::Left));
}

}  // namespace
}  // namespace umberlok
