// One short course that takes every kind of move, played in each look with each device.

#include <gtest/gtest.h>

#include "core/player/look.h"
#include "support/scene.h"
#include "world/items/bomb.h"
#include "world/items/carried.h"
#include "world/items/melee.h"
#include "world/items/rope.h"

namespace umberlok {
namespace {

enum class Device { Keyboard, Pad, Touch };
enum class Who { Explorer, Damsel, TunnelMan };

// The same button as each device gives it: a key code, an index into the pad's values, and a place
// for the finger.
struct Button {
    int key;
    int padButton;
    Point onScreen;
};

constexpr Button WALK{Key::Right, Pad::Right, {80, 192}};
constexpr Button UP{Key::Up, Pad::Up, {48, 160}};
constexpr Button DOWN{Key::Down, Pad::Down, {48, 224}};
constexpr Button JUMP{Key::Jump, Pad::A, {304, 224}};
constexpr Button ATTACK{Key::Attack, Pad::B, {256, 224}};
constexpr Button ROPE{Key::Rope, Pad::RightShoulder, {304, 80}};
constexpr Button BOMB{Key::Bomb, Pad::LeftShoulder, {304, 112}};

class Course : public testing::TestWithParam<std::tuple<Who, Device>>, public Scene {
protected:
    // device_ already has its value here, since members are set up before the constructor's body.
    // The look is chosen before the first frames run, and the pad is connected before them too.
    Course()
        : Scene(R"(
        |          |
        |          |
        |          |
        |      E   |
        |    ######|
        | @  ######|
        |##########|)") {
        global.isDamsel = std::get<Who>(GetParam()) == Who::Damsel;
        global.isTunnelMan = std::get<Who>(GetParam()) == Who::TunnelMan;
        global.mobileBuild = device_ == Device::Touch;
        record.pads[0].connected = device_ == Device::Pad;
        run(3);
    }

    // Holds buttons until something has come about, and then lets go of them for a frame.
    template <class Condition>
    bool holdUntil(std::initializer_list<Button> buttons, Condition condition) {
        for (const Button& button : buttons) set(button, true);
        const bool done = runUntil(condition, 60);
        // The buttons are let go of even when the sixty frames run out. The frame after that lets
        // the release be seen, so the same button in the next step is a new press.
        for (const Button& button : buttons) set(button, false);
        run();
        return done;
    }

    // playerLook() is asked again at each call, so one pose stands for the right picture whoever
    // is being played.
    auto shows(Look::Pose pose) {
        return [this, pose] { return player().picture == playerLook().*pose; };
    }

private:
    // The keyboard takes changes, the pad keeps a value, and the touch screen has a list of the
    // fingers that are down. A finger is found again by its place, which differs for each button.
    void set(const Button& button, bool down) {
        if (device_ == Device::Keyboard) {
            record.keys.push_back({button.key, down});
        } else if (device_ == Device::Pad) {
            record.pads[0][button.padButton] = down ? 1 : 0;
        } else if (down) {
            record.touches.push_back(button.onScreen);
        } else {
            std::erase(record.touches, button.onScreen);
        }
    }

    Device device_ = std::get<Device>(GetParam());
};

// Each step starts where the last one ended, so the first failure ends the run. The ledge starts
// at x = 64, and the exit lies from 96 to 111.
TEST_P(Course, LeadsFromTheFloorToTheExit) {
    ASSERT_TRUE(holdUntil({WALK}, shows(&Look::push)));
    ASSERT_TRUE(holdUntil({WALK, JUMP}, shows(&Look::hang)));
    ASSERT_TRUE(holdUntil({WALK, JUMP}, [&] { return player().x > 64; }));
    ASSERT_TRUE(holdUntil({}, shows(&Look::stand)));

    spawn<oRock>(player().x, player().y + 4);
    ASSERT_TRUE(holdUntil({DOWN, ATTACK}, [&] { return player().holding<oRock>() != nullptr; }));
    // The hand must be empty again, or the attack further on would throw the rock instead of
    // cracking the whip.
    ASSERT_TRUE(holdUntil({ATTACK}, [&] { return !player().holdItem; }));

    ASSERT_TRUE(holdUntil({ROPE}, [&] { return findAt<oRope>(player().x, player().y) != nullptr; }));
    ASSERT_TRUE(holdUntil({UP}, shows(&Look::climbRope)));
    ASSERT_TRUE(holdUntil({JUMP}, shows(&Look::stand)));

    ASSERT_TRUE(holdUntil({WALK}, [&] { return player().x > 96; }));
    ASSERT_TRUE(holdUntil({ATTACK}, exists<oWhip>));
    ASSERT_TRUE(holdUntil({}, shows(&Look::stand)));
    ASSERT_TRUE(holdUntil({BOMB}, exists<oBomb>));
    ASSERT_TRUE(holdUntil({UP}, shows(&Look::exit)));
    EXPECT_EQ(global.currLevel, 2);
}

// Three characters on three devices make nine runs of the course.
INSTANTIATE_TEST_SUITE_P(All, Course,
                         testing::Combine(testing::Values(Who::Explorer, Who::Damsel, Who::TunnelMan),
                                          testing::Values(Device::Keyboard, Device::Pad, Device::Touch)));

}  // namespace
}  // namespace umberlok
