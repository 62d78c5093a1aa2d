#include "platform/glyph_store.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/text.h"
#include "support/folders.h"

namespace umberlok {
namespace {

// The game takes a TrueType font for any character from the space on, so only the font itself can say what it draws.
TEST(GlyphStore, HasEveryCharacterOfTheLanguagesOnTrueType) {
    WorkingFolder folder;
    GlyphStore store;
    int languages = 0;
    for (const auto& [id, name] : JsonFile("locale/locales.json").texts()) {
        const std::string locale = "locale/locales/" + id + "/";
        if (fileExists(locale + "charset/charset")) continue;
        SCOPED_TRACE(id);
        ++languages;

        const JsonFile ownChoice(locale + "font.json");
        const std::string font = ownChoice.text("fontName").value_or(*JsonFile("locale/fonts.json").text("fontName"));
        const std::string file = "locale/fonts/" + font + "/font/" + font + ".ttf";
        const JsonFile metrics(ownChoice.empty() ? "locale/fonts/" + font + "/font.json" : locale + "font.json");
        const int height = metrics.integer("fontHeight").value();

        std::set<char32_t> shown;
        for (const auto& [text, translation] : JsonFile(locale + "text.json").texts()) {
            std::ranges::copy(decodeText(toUpper(translation)), std::inserter(shown, shown.end()));
        }
        std::ranges::copy(decodeText(toUpper(name)), std::inserter(shown, shown.end()));
        shown.erase(U' ');
        for (const char32_t character : shown) {
            EXPECT_NE(store.glyph(file, height, character), nullptr) << static_cast<std::uint32_t>(character);
            EXPECT_NE(store.glyph(file, 2 * height, character), nullptr) << static_cast<std::uint32_t>(character);
        }
    }
    EXPECT_GT(languages, 0);
}

}  // namespace
}  // namespace umberlok
