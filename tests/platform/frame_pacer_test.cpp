/*
 * Gives FramePacer made-up times and checks the due times it returns, without waiting on a real
 * clock.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace umberlok {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::Clock::time_point START{5s};

TEST(FramePacer, AnHourOfUnevenFramesDoesNotDrift) {
    FramePacer pacer(30, START);
    auto due = START;
    // Each call comes up to 40 ms late. Steps of 33'333'333 ns alone would end 36 microseconds
    // short of the hour.
    for (int frame = 0; frame < 30 * 3600; ++frame) due = pacer.nextFrame(due + frame % 41 * 1ms);
    EXPECT_EQ(due, START + 1h);
}

TEST(FramePacer, AStallIsNotFollowedByABurst) {
    FramePacer pacer(30, START);
    const auto resumed = START + 2s;
    EXPECT_EQ(pacer.nextFrame(resumed), resumed);
    EXPECT_EQ(pacer.nextFrame(resumed + 1ms), resumed + 33'333'333ns);
}

}  // namespace
}  // namespace umberlok
