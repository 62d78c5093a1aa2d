#pragma once

#include <chrono>
#include <cstdint>

namespace umberlok {

// Says when each frame is due. Times count from one start, so neither rounding nor a late wake-up adds up to a drift.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    FramePacer(int framesPerSecond, Clock::time_point start) : framesPerSecond_(framesPerSecond), start_(start) {}

    // Asked when a frame is done. Time lost in a stall is given up, not made good in a burst.
    Clock::time_point nextFrame(Clock::time_point now) {
        ++frames_;
        if (now > dueTime(frames_) + LONGEST_DELAY_MADE_GOOD) {
            start_ = now;
            frames_ = 0;
        }
        return dueTime(frames_);
    }

private:
    static constexpr std::chrono::milliseconds LONGEST_DELAY_MADE_GOOD{17};  // one refresh of a common screen

    Clock::time_point dueTime(std::int64_t frame) const {
        return start_ + std::chrono::nanoseconds(std::chrono::seconds(frame)) / framesPerSecond_;
    }

    int framesPerSecond_;
    Clock::time_point start_;
    std::int64_t frames_ = 0;
};

}  // namespace umberlok
