#include <map>
#include <optional>
#include <ranges>
#include <set>

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/global.h"
#include "engine/json.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "frontend/fonts.h"
#include "frontend/locale.h"
#include "frontend/messages.h"
#include "frontend/scenes/tunnel_man.h"
#include "pictures/hud.h"
#include "platform/renderer.h"
#include "support/folders.h"
#include "support/scene.h"
#include "support/screen.h"

namespace umberlok {
namespace {

using PixelSet = std::set<std::pair<int, int>>;  // x and y

constexpr Colour BACKDROP{255, 0, 255};

// The pixels that a text in the small font of the current language lights, white or nearly, from the top left of its
// first cell.
PixelSet lettersOf(std::string_view text) {
    constexpr int MARGIN = 16;
    Canvas& canvas = runtime().canvas();
    canvas.list = {{64, 48}, BACKDROP, {}};
    canvas.left = canvas.top = 0;
    global.fontSmall.draw(text, MARGIN, MARGIN, WHITE);
    Renderer renderer;
    const SDL_Surface& image = renderer.render(canvas.list);
    PixelSet letters;
    for (int y = 0; y < image.h; ++y) {
        for (int x = 0; x < image.w; ++x) {
            const Uint32 pixel = pixelAt(image, x, y);
            const bool bright = (pixel >> 16 & 0xff) > 0xc0 && (pixel >> 8 & 0xff) > 0xc0 && (pixel & 0xff) > 0xc0;
            if (bright) letters.insert({x - MARGIN, y - MARGIN});
        }
    }
    return letters;
}

int topOf(const PixelSet& pixels) {
    return std::ranges::min(pixels | std::views::values);
}

// Under its mark, an accented capital is its plain capital to the pixel, and the mark stands clear above it: a small
// capital one row shorter reads as a lower-case letter.
TEST(SmallLetters, AnAccentedCapitalIsItsPlainCapitalUnderAMarkThatStandsClear) {
    const std::vector<std::pair<std::string, std::string>> capitals{
        {"Ä", "A"}, {"Á", "A"}, {"À", "A"}, {"Â", "A"}, {"Ã", "A"}, {"É", "E"}, {"È", "E"},
        {"Ê", "E"}, {"Ë", "E"}, {"Í", "I"}, {"Î", "I"}, {"Ï", "I"}, {"Ö", "O"}, {"Ó", "O"},
        {"Ô", "O"}, {"Õ", "O"}, {"Ü", "U"}, {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ñ", "N"},
    };
    for (const auto& [language, name] : shippedLanguages()) {
        Game game({.language = language});
        for (const auto& [accented, plain] : capitals) {
            SCOPED_TRACE(language + " " + accented);
            const PixelSet capital = lettersOf(plain);
            ASSERT_FALSE(capital.empty());
            const int top = topOf(capital);
            PixelSet body;
            PixelSet mark;
            for (const auto& pixel : lettersOf(accented)) (pixel.second >= top ? body : mark).insert(pixel);
            EXPECT_EQ(body, capital);
            ASSERT_FALSE(mark.empty());
            EXPECT_LT(std::ranges::max(mark | std::views::values), top - 1);
        }
    }
}

// A line of small letters on the screen, with all that it alone lights there: letters, marks and dark rims.
struct ShownLine {
    std::string text;
    PixelSet pixels;
};

bool isSmallLetter(const DrawCommand& command) {
    const auto* draw = std::get_if<PictureDraw>(&command);
    return draw && (draw->picture == sFontSmall || draw->picture->name.ends_with("charset_small.png"));
}

// The lines of small letters that the last frame shows, from the top down. A line drawn again a pixel aside, as a rim
// of its own, is the same line.
std::vector<ShownLine> smallLinesShown() {
    constexpr int MARGIN = 16;
    const DrawList& shown = runtime().drawList();
    std::map<int, std::vector<PictureDraw>> rows;
    for (const DrawCommand& command : shown.commands) {
        if (isSmallLetter(command)) rows[std::get<PictureDraw>(command).y].push_back(std::get<PictureDraw>(command));
    }
    std::vector<std::vector<PictureDraw>> lines;
    for (int last = -1000; const auto& [y, letters] : rows) {
        if (y - last > 2) lines.emplace_back();
        lines.back().insert(lines.back().end(), letters.begin(), letters.end());
        last = y;
    }

    static const std::u32string characters = decodeText(BUILT_IN_CHARACTERS);
    Renderer renderer;
    std::vector<ShownLine> result;
    for (const auto& letters : lines) {
        ShownLine line;
        DrawList alone{{shown.size.width + 2 * MARGIN, shown.size.height + 2 * MARGIN}, BACKDROP, {}};
        for (PictureDraw letter : letters) {
            if (letter.style.blend != BLACK) line.text += encodeText({&characters.at(letter.frame), 1});
            letter.x += MARGIN;
            letter.y += MARGIN;
            alone.commands.emplace_back(letter);
        }
        const SDL_Surface& image = renderer.render(alone);
        for (int y = 0; y < image.h; ++y) {
            for (int x = 0; x < image.w; ++x) {
                if ((pixelAt(image, x, y) & 0xffffff) != 0xff00ff) line.pixels.insert({x - MARGIN, y - MARGIN});
            }
        }
        result.push_back(std::move(line));
    }
    return result;
}

// No line of the last frame lays a pixel where another line has one, and none is cut at the edge of the screen.
void expectLinesApart(const std::string& where) {
    SCOPED_TRACE(where);
    const Size screen = runtime().drawList().size;
    const auto lines = smallLinesShown();
    EXPECT_FALSE(lines.empty());
    for (std::size_t lower = 0; lower < lines.size(); ++lower) {
        const auto outside = std::ranges::count_if(lines[lower].pixels, [&](const auto& pixel) {
            return pixel.first < 0 || pixel.second < 0 || pixel.first >= screen.width || pixel.second >= screen.height;
        });
        EXPECT_EQ(outside, 0) << lines[lower].text << " is cut at the edge";
        for (std::size_t upper = 0; upper < lower; ++upper) {
            const auto shared = std::ranges::count_if(
                lines[lower].pixels, [&](const auto& pixel) { return lines[upper].pixels.contains(pixel); });
            EXPECT_EQ(shared, 0) << lines[lower].text << " runs into " << lines[upper].text;
        }
    }
}

// The characters that the texts of the current language use, and those of the ASCII range, in the font's order.
std::u32string charactersOfTheLanguage() {
    std::set<char32_t> used;
    for (char32_t character = U' '; character <= U'~'; ++character) used.insert(character);
    for (const auto& [text, translation] : JsonFile("locale/locales/" + global.locale + "/text.json").texts()) {
        for (const char32_t character : decodeText(tr(text))) used.insert(character);
    }
    std::u32string characters = decodeText(BUILT_IN_CHARACTERS);
    std::erase_if(characters, [&](char32_t character) { return !used.contains(character); });
    return characters;
}

// Each character that the language uses on the message lines, under and over every other: the lowest ones under
// the line above, the marks over capitals on the line below.
void showEveryPairOfLines(Game& game) {
    const std::u32string characters = charactersOfTheLanguage();
    const std::size_t across = global.display_w / global.fontSmallWidth;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < characters.size(); start += across) {
        lines.push_back(encodeText(characters.substr(start, across)));
    }
    game.session.enterRoom(Room{.name = "rEmpty", .placements = {{&kindOf<oGame>()}}});
    global.drawHUD = false;
    for (const std::string& upper : lines) {
        for (const std::string& lower : lines) {
            showMessage(upper, lower, 1);
            game.run();
            expectLinesApart("the message lines " + upper + " / " + lower);
        }
    }
}

void showTesters(Game& game) {
    game.session.enterRoom(rCredits1);
    ASSERT_TRUE(game.runUntil([] { return std::ranges::count(shownTexts(), tr("BETA TESTING BY")) > 0; }, 2000));
    expectLinesApart("the testers of the credits");
}

// An empty level has neither an entrance nor an exit, and the question of saving it warns of both.
void askToSave(Game& game) {
    game.session.enterRoom(rLevelEditor);
    for (const int key : {int{'M'}, int{'E'}, int{Key::Enter}, 27}) {
        game.press(key);
        game.release(key);
        game.run();
    }
    ASSERT_EQ(shownTexts(YELLOW).size(), 2);
    expectLinesApart("the editor's question with both warnings");
}

void showRecords(Game& game) {
    game.session.enterRoom(rHighscores);
    game.run(5);
    expectLinesApart("the records");
}

// He greets on two lines, then asks on three: the lowest is what the player gives.
void hearTheTunnelMan(Game& game) {
    global.tunnel1 = global.tunnel1Max;
    global.currLevel = 5;
    game.session.enterRoom(rTransition1x);
    const auto& digger = Game::only<oTunnelMan>();
    ASSERT_TRUE(game.runUntil([&] { return digger.talk == oTunnelMan::GREETING; }));
    game.run();
    expectLinesApart("the tunnel man's greeting");
    game.tap(Key::Attack);
    ASSERT_EQ(digger.talk, oTunnelMan::ASKING);
    expectLinesApart("the tunnel man's request");
}

// Time, kills and saves, each a row under the other.
void sitThroughTheFinalScore(Game& game) {
    game.session.enterRoom(rEnd3);
    ASSERT_TRUE(game.runUntil([] { return shownTexts(YELLOW).size() == 5; }, 2000)) << "the cheer, the heading, 3 rows";
    expectLinesApart("the final score");
}

void pause(Game& game) {
    game.session.enterRoom(rTitle);
    game.run(5);
    game.tap(27);
    game.run();
    ASSERT_EQ(std::ranges::count(shownTexts(), tr("QUIT")), 1);
    expectLinesApart("the pause menu");
}

// The typing caret stands beside the letters, as tall as they are, and keeps out of the room under them that a wider
// line leaves for the marks of the line below.
TEST(SmallLetters, TheCaretIsAsTallAsTheLetters) {
    for (const auto& [language, name] : shippedLanguages()) {
        SCOPED_TRACE(language);
        Game game({.language = language});
        game.session.enterRoom(rLevelEditor);
        std::optional<Rect> caret;
        for (int frame = 0; frame < 30 && !caret; ++frame) {
            game.run();
            for (const DrawCommand& command : runtime().drawList().commands) {
                const auto* box = std::get_if<RectDraw>(&command);
                if (box && box->colour == YELLOW && box->area.right - box->area.left == 1) caret = box->area;
            }
        }
        ASSERT_TRUE(caret);
        const auto lines = smallLinesShown();
        const auto typed = std::ranges::find_if(lines, [](const auto& line) { return line.text.starts_with("EDIT"); });
        ASSERT_NE(typed, lines.end());
        EXPECT_EQ(caret->top, topOf(typed->pixels));
        EXPECT_EQ(caret->bottom - caret->top + 1, 8);  // the letters' seven rows and their rim
    }
}

// However the letters of a language are spaced, the lines of text that stand one above the other keep apart.
TEST(SmallLetters, NoLineRunsIntoAnother) {
    for (const auto& [language, name] : shippedLanguages()) {
        SCOPED_TRACE(language);
        Game game({.language = language});
        global.music = false;
        showEveryPairOfLines(game);
        showTesters(game);
        askToSave(game);
        showRecords(game);
        hearTheTunnelMan(game);
        sitThroughTheFinalScore(game);
        pause(game);
    }
}

}  // namespace
}  // namespace umberlok
