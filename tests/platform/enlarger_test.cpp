#include "platform/enlarger.h"

#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/display.h"

namespace umberlok {
namespace {

// Every channel of every pixel at random, the unused one too, so that no mix-up of pixels or channels goes unseen.
Surface noise(Size size, std::mt19937& random) {
    Surface image(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) pixelAt(*image, x, y) = static_cast<Uint32>(random());
    }
    return image;
}

// The first pixel that differs, or nothing.
std::string firstDifference(const SDL_Surface& seen, const SDL_Surface& expected, int left = 0, int top = 0) {
    for (int y = 0; y < expected.h; ++y) {
        for (int x = 0; x < expected.w; ++x) {
            const Uint32 one = pixelAt(seen, left + x, top + y);
            const Uint32 other = pixelAt(expected, x, y);
            if (one != other) {
                return "at " + std::to_string(x) + ", " + std::to_string(y) + ": " + std::to_string(one) + " against " +
                       std::to_string(other);
            }
        }
    }
    return "";
}

struct Case {
    Size image;
    int factor;
    Size out;
};

// Why the enlarger cannot be held to SDL here, or nothing. The filter that it was made to match is that of SDL 2.26; a
// later one may filter otherwise, and then the window is left to SDL (as the test below shows), which it must say. Each
// test skips on the answer itself, since a skip in here would end only this function and the test would go on, to fail.
std::string whyUntried() {
    if (!Enlarger::AVAILABLE) return "this processor lacks the vector instructions";
    if (Enlarger::matchesSdl()) return "";
    SDL_version version;
    SDL_GetVersion(&version);
    EXPECT_FALSE(version.major == 2 && version.minor == 26) << "the enlarger no longer matches the SDL it was made for";
    return "SDL " + std::to_string(version.major) + "." + std::to_string(version.minor) + " filters otherwise";
}

TEST(Enlarger, MakesTheSamePixelsAsSdlsSoftwareRenderer) {
    if (const std::string why = whyUntried(); !why.empty()) GTEST_SKIP() << why;
    const Case cases[] = {
        {{427, 240}, 2, {800, 450}},                                 // the window at first
        {{427, 240}, 5, {1920, 1079}},                               // a full screen
        {{427, 240}, 2, {854, 480}},                                 // just twice the size
        {{320, 240}, 3, {960, 720}},   {{320, 240}, 3, {853, 640}},  // an odd width, and three pixels to one
        {{450, 240}, 2, {799, 426}},   {{427, 240}, 1, {301, 169}},  // a window smaller than the image
        {{3, 2}, 4, {11, 7}},                                        // every pixel at an edge
        {{2, 2}, 1, {2, 2}},
    };
    std::mt19937 random(7);
    for (const auto& [size, factor, out] : cases) {
        Enlarger enlarger;
        // Twice, since nothing of one frame may leak into the next.
        for (int frame = 0; frame < 2; ++frame) {
            const Surface image = noise(size, random);
            const Surface expected = enlargedBySdl(*image, factor, out);
            // With a pitch wider than the rows, whose spare pixels the enlarger must leave alone.
            const int pitch = out.width + 3;
            Surface seen(SDL_CreateRGBSurfaceWithFormat(0, pitch, out.height, 32, SDL_PIXELFORMAT_RGB888));
            SDL_FillRect(seen.get(), nullptr, 0x12345678);
            ASSERT_TRUE(
                enlarger.enlarge(*image, factor, {static_cast<Uint32*>(seen->pixels), pixelPitch(seen->pitch), out}));
            EXPECT_EQ(firstDifference(*seen, *expected), "")
                << size.width << " x " << size.height << " by " << factor << " to " << out.width << " x " << out.height
                << ", frame " << frame;
            for (int y = 0; y < out.height; ++y) ASSERT_EQ(pixelAt(*seen, out.width + 2, y), 0x12345678u);
        }
    }
}

// Any pixel that another SDL filters otherwise, at an edge or in the middle, leaves the window to SDL.
TEST(Enlarger, FindsAnSdlThatFiltersOtherwise) {
    if (const std::string why = whyUntried(); !why.empty()) GTEST_SKIP() << why;
    EXPECT_TRUE(Enlarger::matches(enlargedBySdl));
    for (const double where : {0.0, 0.5, 1.0}) {
        const auto otherwise = [where](const SDL_Surface& image, int factor, Size out) {
            Surface shown = enlargedBySdl(image, factor, out);
            const int x = static_cast<int>(where * (out.width - 1));
            const int y = static_cast<int>(where * (out.height - 1));
            pixelAt(*shown, x, y) ^= 0x000100;
            return shown;
        };
        EXPECT_FALSE(Enlarger::matches(otherwise)) << "at " << where;
    }
}

// Where SDL has no graphics card to use, as under its dummy driver, its renderer works on the processor, and the
// window's picture must come from the enlarger: left to SDL, it looks the same but costs a third more of a frame.
TEST(Enlarger, MakesTheWindowsPictureWhereSdlWorksOnTheProcessor) {
    if (const std::string why = whyUntried(); !why.empty()) GTEST_SKIP() << why;
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    Display display;
    display.open({.size = {800, 450}}, {});
    std::mt19937 random(5);
    // A wide screen, then the narrowest, for which the enlarger and its texture are set up anew; then an image too
    // narrow for the enlarger, which is left to SDL, and the window must say so.
    const std::pair<Size, bool> cases[] = {{{427, 240}, true}, {{320, 240}, true}, {{1, 240}, false}};
    for (const auto& [image, here] : cases) {
        display.show(*noise(image, random));
        EXPECT_EQ(display.enlargedHere(), here) << image.width << " x " << image.height;
    }
}

// The real window, where SDL has no graphics card to use and works on the processor.
TEST(Enlarger, TheWindowShowsTheImageAsSdlWouldHave) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    const Size image{427, 240};
    std::mt19937 random(13);
    for (const Size window : {Size{800, 450}, Size{1000, 450}}) {
        Display display;
        display.open({.size = window}, {});
        const SDL_Rect place = letterbox(image, window);
        for (int frame = 0; frame < 3; ++frame) {
            const Surface shown = noise(image, random);
            display.show(*shown);
            const Surface seen = display.shownPixels();
            const Surface expected = enlargedBySdl(*shown, 2, {place.w, place.h});
            // The unused channel of the window's pixels is its own.
            for (SDL_Surface* picture : {seen.get(), expected.get()}) {
                for (int y = 0; y < picture->h; ++y) {
                    for (int x = 0; x < picture->w; ++x) pixelAt(*picture, x, y) &= 0xffffff;
                }
            }
            EXPECT_EQ(firstDifference(*seen, *expected, place.x, place.y), "")
                << window.width << " x " << window.height;
            if (place.x > 0) {
                EXPECT_EQ(pixelAt(*seen, 0, 0), 0u) << "a bar";
            }
        }
    }
}

}  // namespace
}  // namespace umberlok
