#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace umberlok {

// Rows of 32-bit pixels to write into, such as a locked texture's.
struct PixelRows {
    Uint32* pixels = nullptr;
    int pitch = 0;  // in pixels
    Size size;
};

// The window's picture as SDL's software renderer makes it: the image copied to a texture a whole number of times its
// size, with the nearest pixel, and that filtered to the size shown; or, at that very size, copied straight there.
Surface enlargedBySdl(const SDL_Surface& image, int factor, Size out);

// The window's picture in one pass on the processor: the image enlarged by a whole factor, each pixel to a square, and
// that smoothed to the size of the output. The pixels come out exactly as SDL's software renderer makes them in its two
// passes, a nearest copy into a texture and its linear filter from there, at a fraction of the work: the enlarged image
// is never made, and each row of the image is filtered across once, however many rows of the output it reaches.
class Enlarger {
public:
    // Only where the processor has the vector instructions that SDL's own filter uses.
    static constexpr bool AVAILABLE =
#if defined(__SSE2__)
        true;
#else
        false;
#endif

    // False, and nothing done, for an image less than two pixels wide, or without the vector instructions.
    bool enlarge(const SDL_Surface& image, int factor, const PixelRows& out);

    // SDL's filter is its own and has been rewritten before, so whether the enlarger matches the SDL that the game runs
    // on is tried, on small images that reach every edge and each way of filtering; where it does not, the window is
    // left to SDL. The reference is enlargedBySdl but for tests; the answer for it is worked out once.
    using Reference = std::function<Surface(const SDL_Surface& image, int factor, Size out)>;
    static bool matches(const Reference& reference);
    static bool matchesSdl();

    // Where the filter reads, for one pixel of the output along one side: the pixels of the image on either side of
    // its middle, and their weights out of 128.
    struct Sample {
        int first = 0;
        int second = 0;
        int firstWeight = 0;
        int secondWeight = 0;

        bool operator==(const Sample&) const = default;
    };

private:
    // Eight numbers as the vector instructions take them, which the type keeps aligned for them.
    struct alignas(16) Lane {
        std::int16_t values[8];
    };

    struct Across {
        int row = -1;            // of the image
        std::vector<Lane> sums;  // of each channel times the weights, for each pixel of the output
    };

    void prepare(const SDL_Surface& image, int factor, Size out);
    const Across& filteredAcross(const SDL_Surface& image, int row);

    Size image_;
    int factor_ = 0;
    Size out_;
    std::vector<Sample> rows_;
    std::vector<std::int32_t> firsts_;  // of the columns: the left-hand pixel of the two that are read
    std::vector<Lane> weights_;         // of the columns, for each channel: of two pixels' left-hand, then right-hand
    Across across_[2];
};

}  // namespace umberlok
