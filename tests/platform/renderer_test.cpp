/*
 * Renders tiny images from draw commands and checks their pixels, often as strings of letters that
 * show the image row by row. Where exact shades matter, they are compared as numbers or with SDL's
 * own blitting instead. The fixture writes its strip to a PNG and loads it back, so its pictures
 * depend on that file.
 */
#include "platform/renderer.h"

#include <filesystem>
#include <map>
#include <random>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/folders.h"

namespace umberlok {
namespace {

// Rows parted by '/'. A dot is black, and '?' any colour that has no letter.
std::string lettersOf(const SDL_Surface& image) {
    const std::map<Uint32, char> letters{{0, '.'},        {0xff0000, 'r'}, {0x00ff00, 'g'},
                                         {0x0000ff, 'b'}, {0xffffff, 'w'}, {0xffff00, 'y'}};
    std::string text;
    for (int y = 0; y < image.h; ++y) {
        if (y > 0) text += '/';
        for (int x = 0; x < image.w; ++x) {
            const auto letter = letters.find(pixelAt(image, x, y) & 0xffffff);
            text += letter == letters.end() ? '?' : letter->second;
        }
    }
    return text;
}

// A strip whose first frame is clear and whose second is "rg/w.".
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        // A new surface is all zero, so whatever is not set here, the whole first frame included,
        // stays clear.
        const Surface strip(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888));
        pixelAt(*strip, 2, 0) = 0xffff0000;
        pixelAt(*strip, 3, 0) = 0xff00ff00;
        pixelAt(*strip, 2, 1) = 0xffffffff;
        IMG_SavePNG(strip.get(), file.c_str());
        picture = loadPicture(file, 2);
    }

    std::string render(const DrawCommand& command) { return lettersOf(renderer.render({{4, 4}, BLACK, {command}})); }

    // Built first, so that it is in place when the constructor writes the strip under a relative
    // name.
    WorkingFolder folder;
    const std::string file = "strip.png";
    Picture picture;
    Renderer renderer;
};

TEST_F(RendererTest, PicturesAreScaledThenTurnedAboutTheirOrigin) {
    // The part's right and bottom bounds are inclusive, so 0, 0, 1, 1 is the whole 2 x 2 frame.
    // Angles turn anticlockwise. In the fourth case, mirroring and then turning fills the lower
    // rows with "..rw/..g."; turned first, the frame would fill the upper ones with ".g../wr..".
    // In the fifth, the doubled green falls off the right edge. A red blend turns green black.
    const std::pair<Style, std::string> cases[] = {
        {{}, "..../..../..rg/..w."},
        {{.xScale = -1}, "..../..../gr../.w.."},
        {{.angle = 90}, "..g./..rw/..../...."},
        {{.xScale = -1, .angle = 90}, "..../..../..rw/..g."},
        {{.xScale = 2, .yScale = -1}, "..ww/..rr/..../...."},
        {{.blend = YELLOW}, "..../..../..rg/..y."},
        {{.yScale = -1, .blend = RED}, "..r./..r./..../...."},
    };
    for (const auto& [style, expected] : cases) {
        EXPECT_EQ(render(PictureDraw{picture, 1, {0, 0, 1, 1}, 2, 2, 0, 0, style}), expected);
    }
    // The origin 1, 1 is the middle of the frame and lands on 2, 2, so a half turn leaves it on
    // the same four pixels.
    EXPECT_EQ(render(PictureDraw{picture, 1, {0, 0, 1, 1}, 2, 2, 1, 1, {.angle = 180}}), "..../..w./.gr./....");
    EXPECT_EQ(render(PictureDraw{picture, 1, {1, 0, 1, 1}, 0, 0}), "g.../..../..../....");
}

TEST_F(RendererTest, ShapesAreClippedAndAlphaBlends) {
    EXPECT_EQ(render(RectDraw{{-50, 2, 1, 900}, RED}), "..../..../rr../rr..");
    // The disc reaches a little past its radius: a pixel 2 across and 1 down, at 2.24, is lit,
    // while 2 across and 2 down, at 2.83, is not.
    EXPECT_EQ(render(DiscDraw{3, 1, 2, WHITE}), ".www/.www/.www/..ww");

    // The part 0, 1, 0, 1 is the white pixel alone. Mirrored, it lies to the left of its x, hence
    // x = 1 to land on column 0.
    const DrawCommand halfWhite[] = {RectDraw{{0, 0, 0, 0}, WHITE, 0.5},
                                     PictureDraw{picture, 1, {0, 1, 0, 1}, 0, 0, 0, 0, {.alpha = 0.5}},
                                     PictureDraw{picture, 1, {0, 1, 0, 1}, 1, 0, 0, 0, {.xScale = -1, .alpha = 0.5}}};
    for (const DrawCommand& command : halfWhite) {
        const Colour colour = Colour::fromHex(pixelAt(renderer.render({{1, 1}, RED, {command}}), 0, 0));
        EXPECT_NEAR(colour.red, 255, 2);
        EXPECT_NEAR(colour.green, 128, 2);
    }
}

// A picture without a see-through pixel is copied rather than blended, which must come to the very same pixels,
// however it is cut by the edges of the image. Its second frame has one clear pixel, and its third a half-clear one.
TEST(Renderer, LaysAnOpaquePictureAsSdlBlendsIt) {
    const WorkingFolder folder;
    const Size frame{5, 3};
    const Surface strip(SDL_CreateRGBSurfaceWithFormat(0, 3 * frame.width, frame.height, 32, SDL_PIXELFORMAT_ARGB8888));
    std::mt19937 random(3);
    for (int y = 0; y < strip->h; ++y) {
        for (int x = 0; x < strip->w; ++x) pixelAt(*strip, x, y) = static_cast<Uint32>(random()) | 0xff000000;
    }
    pixelAt(*strip, frame.width + 2, 1) = 0;
    // Keeps the colour and takes the alpha from 255 to 128.
    pixelAt(*strip, 2 * frame.width + 4, 2) &= 0x80ffffff;
    IMG_SavePNG(strip.get(), "opaque.png");
    const Picture picture = loadPicture("opaque.png", 3);
    SDL_SetSurfaceBlendMode(strip.get(), SDL_BLENDMODE_BLEND);

    const Size size{9, 7};
    Renderer renderer;  // which looks at each frame once
    // In turn inside the image, cut at the left and top, cut at the right and bottom, and wholly
    // outside, since -6 + 5 is below 0.
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{-2, -1}, std::pair{7, 5}, std::pair{-6, 0}}) {
        for (int number = 0; number < 3; ++number) {
            for (const Style& style : {Style{}, Style{.blend = YELLOW}, Style{.alpha = 0.5}}) {
                const SDL_Surface& seen = renderer.render(
                    {size, Colour{0, 0, 255}, {PictureDraw{picture, number, {0, 0, 4, 2}, x, y, 0, 0, style}}});
                const Surface expected(
                    SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
                SDL_FillRect(expected.get(), nullptr, 0x0000ff);
                // The strip keeps these settings from one round to the next, so both are set each
                // time.
                SDL_SetSurfaceColorMod(strip.get(), style.blend.red, style.blend.green, style.blend.blue);
                SDL_SetSurfaceAlphaMod(strip.get(), style.alpha == 1 ? 255 : 128);
                SDL_Rect part{number * frame.width, 0, frame.width, frame.height};
                // SDL writes the clipped rectangle back into this one, so it is made anew for each
                // blit.
                SDL_Rect place{x, y, 0, 0};
                SDL_BlitSurface(strip.get(), &part, expected.get(), &place);
                for (int i = 0; i < size.width * size.height; ++i) {
                    ASSERT_EQ(pixelAt(seen, i % size.width, i / size.width),
                              pixelAt(*expected, i % size.width, i / size.width))
                        << "frame " << number << " at " << x << ", " << y << ", pixel " << i;
                }
            }
        }
    }
}

TEST_F(RendererTest, FilesThatHaveGoneDrawNothing) {
    // The picture is loaded but not yet drawn, and its pixels are read from the file only when a
    // draw needs them.
    std::filesystem::remove(file);
    EXPECT_EQ(render(PictureDraw{picture, 1, {0, 0, 1, 1}}), "..../..../..../....");
    EXPECT_EQ(render(GlyphDraw{file, 12, U'H', {0, 0, 3, 3}, WHITE}), "..../..../..../....");
}

// Each frame's pixels are looked at once, and noted by its number; a number past the strip has none to note.
TEST_F(RendererTest, AFrameOutsideTheStripHasNoPixels) {
    for (const int number : {-1, 2, 1000})
        EXPECT_EQ(renderer.pictures().frame(picture, number).surface, nullptr) << number;
    EXPECT_NE(renderer.pictures().frame(picture, 1).surface, nullptr);
}

TEST_F(RendererTest, ATrueTypeLetterIsCrispAndStaysInItsCell) {
    const Rect cell{6, 6, 11, 17};
    const GlyphDraw letter{"locale/fonts/terminus/font/terminus.ttf", 12, U'Ç', cell, YELLOW};
    const SDL_Surface& image = renderer.render({{24, 24}, BLACK, {letter}});
    EXPECT_NE(lettersOf(image).find('y'), std::string::npos);
    // A softened edge would give a shade between yellow and black, which reads as '?'.
    EXPECT_EQ(lettersOf(image).find('?'), std::string::npos);
    for (int i = 0; i < 24 * 24; ++i)
        EXPECT_TRUE(cell.contains(i % 24, i / 24) || (pixelAt(image, i % 24, i / 24) & 0xffffff) == 0);
}

}  // namespace
}  // namespace umberlok
