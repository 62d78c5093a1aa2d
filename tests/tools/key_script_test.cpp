/*
 * Feeds parsed scripts of held keys to Input frame by frame, since a press or a release shows only
 * against the sample before it.
 */
#include "lab/key_script.h"

#include <gmock/gmock.h>

namespace umberlok::lab {
namespace {

TEST(KeyScript, HoldsEachLineForItsFramesAndThenLetsGo) {
    KeyScript script = KeyScript::parse("2 right @5,6\n1 right Z pad-a  # jump\n");
    EXPECT_EQ(script.frames(), 3);

    Input input;
    input.sample(script.next());
    EXPECT_TRUE(input.keyPressed(Key::Right));
    input.sample(script.next());
    EXPECT_FALSE(input.keyHeld('Z'));
    input.sample(script.next());
    EXPECT_TRUE(input.keyHeld(Key::Right) && !input.keyPressed(Key::Right));
    EXPECT_TRUE(input.keyPressed('Z') && input.padPressed(0, Pad::A));
    // The script's three frames are used up: a fourth lets go of the buttons, but leaves the pad
    // connected and the pointer at 5,6.
    input.sample(script.next());
    EXPECT_TRUE(input.keyReleased(Key::Right) && input.padReleased(0, Pad::A) && input.padConnected(0));
    EXPECT_EQ(input.mouseOnScreen(), (Point{5, 6}));
}

TEST(KeyScript, AFaultNamesItsLine) {
    // Each text has its fault in the second line.
    for (const char* text : {"1\nright", "1\n3 sideways", "1\n3 @4"}) {
        EXPECT_THAT([&] { KeyScript::parse(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(":2: ")));
    }
}

}  // namespace
}  // namespace umberlok::lab
