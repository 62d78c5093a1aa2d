#include "platform/glyph_store.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/text.h"
#include "support/folders.h"

namespace umberlok {
namespace {

struct TrueTypeChoice {
    std::string file;
    int height = 0;  // of the small size; the large one is twice as high
};

TrueTypeChoice choice(const std::string& font, const JsonFile& metrics) {
    return {"locale/fonts/" + font + "/font/" + font + ".ttf", metrics.integer("fontHeight").value()};
}

// What a language without a font of its own takes.
TrueTypeChoice defaultTrueType() {
    const std::string font = JsonFile("locale/fonts.json").text("fontName").value();
    return choice(font, JsonFile("locale/fonts/" + font + "/font.json"));
}

// What a locale folder without a picture font draws with.
TrueTypeChoice trueTypeOf(const std::string& locale) {
    const JsonFile ownChoice(locale + "font.json");
    const std::optional<std::string> font = ownChoice.text("fontName");
    return font ? choice(*font, ownChoice) : defaultTrueType();
}

void expectDrawn(GlyphStore& store, const TrueTypeChoice& font, const std::set<char32_t>& characters) {
    for (const char32_t character : characters) {
        EXPECT_NE(store.glyph(font.file, font.height, character), nullptr) << static_cast<std::uint32_t>(character);
        EXPECT_NE(store.glyph(font.file, 2 * font.height, character), nullptr) << static_cast<std::uint32_t>(character);
    }
}

// The game takes a TrueType font for any character from the space to 255, so only the font itself can say what it
// draws. A language that comes without a picture font may show any printable one of them.
TEST(GlyphStore, HasEveryCharacterOfTheLanguagesOnTrueType) {
    WorkingFolder folder;
    GlyphStore store;
    std::set<char32_t> printable;
    for (char32_t character = U'!'; character <= 0xff; ++character) {
        if (character < 0x7f || character > 0xa0) printable.insert(character);
    }
    expectDrawn(store, defaultTrueType(), printable);

    for (const auto& [id, name] : shippedLanguages()) {
        const std::string locale = "locale/locales/" + id + "/";
        if (fileExists(locale + "charset/charset")) continue;
        SCOPED_TRACE(id);
        std::set<char32_t> shown;
        for (const auto& [text, translation] : JsonFile(locale + "text.json").texts()) {
            std::ranges::copy(decodeText(toUpper(translation)), std::inserter(shown, shown.end()));
        }
        std::ranges::copy(decodeText(toUpper(name)), std::inserter(shown, shown.end()));
        shown.erase(U' ');
        expectDrawn(store, trueTypeOf(locale), shown);
    }
}

// The HUD's numbers stand on rock and gold without an outline, so hairlines would be lost there: at the large size
// every row and every column of a digit must cross its strokes two pixels or more at a time.
TEST(GlyphStore, DrawsTheHudsDigitsWithStrokesTwoPixelsThick) {
    WorkingFolder folder;
    GlyphStore store;
    const TrueTypeChoice font = defaultTrueType();
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        SCOPED_TRACE(static_cast<char>(digit));
        SDL_Surface* glyph = store.glyph(font.file, 2 * font.height, digit);
        ASSERT_NE(glyph, nullptr);
        ASSERT_EQ(glyph->format->BytesPerPixel, 4);
        const auto lit = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= glyph->w || y >= glyph->h) return false;
            SDL_Color colour{};
            SDL_GetRGBA(static_cast<const Uint32*>(glyph->pixels)[y * glyph->pitch / 4 + x], glyph->format, &colour.r,
                        &colour.g, &colour.b, &colour.a);
            return colour.a >= 128;
        };
        // No lit pixel stands alone between two dark ones, across a row or down a column.
        for (int y = 0; y < glyph->h; ++y) {
            for (int x = 0; x < glyph->w; ++x) {
                if (!lit(x, y)) continue;
                EXPECT_TRUE(lit(x - 1, y) || lit(x + 1, y)) << x << "," << y;
                EXPECT_TRUE(lit(x, y - 1) || lit(x, y + 1)) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace umberlok
