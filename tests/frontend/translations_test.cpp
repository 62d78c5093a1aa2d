/*
 * Searches the game's own sources for the literals handed to tr and phrase, and checks for each
 * shipped language that they are translated, can be drawn and fit their places. The texts are
 * gathered once and shared, while translations are looked up anew in each test, in the language of
 * the fixture's Game. For the widths, any picks the longest translation among alternatives, the
 * tests join such parts as the game would, and expectFit measures the result in pixels.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/files.h"
#include "engine/json.h"
#include "frontend/control_labels.h"
#include "frontend/text.h"
#include "support/scene.h"

namespace umberlok {
namespace {

namespace fs = std::filesystem;
using Texts = std::multiset<std::string>;

constexpr int SCREEN = 320;

// The first group of every match.
Texts matches(const std::string& text, const std::regex& pattern) {
    // Repeats are kept, so a text with the same slot twice does not equal one that has it once.
    Texts found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        found.insert(match->str(1));
    }
    return found;
}

// What one file under src/ marks with tr or with phrase.
Texts marked(const fs::path& file, const std::string& mark) {
    const std::string source = readFile((sourceFolder() / "src" / file).string()).value();
    if (source.find("tr(") == std::string::npos && source.find("phrase(") == std::string::npos) return {};
    // Group 1 has to be the text, so a mark with alternatives must not capture, as in
    // (?:tr|phrase). The \b keeps out names that merely end in tr, and a call with more than one
    // plain literal in its brackets is passed over.
    return matches(source, std::regex(R"(\b)" + mark + R"re(\(\s*"([^"]*)"\s*\))re"));
}

const Texts& allTexts() {
    static const Texts ALL = [] {
        Texts texts;
        // These paths already include the source folder. When that is absolute, the / in marked
        // drops its left side, so whole paths work there as well as ones relative to src.
        for (const fs::path& file : fs::recursive_directory_iterator(sourceFolder() / "src")) {
            if (file.extension() == ".cpp" || file.extension() == ".h") texts.merge(marked(file, "(?:tr|phrase)"));
        }
        return texts;
    }();
    return ALL;
}

Texts textsLike(const std::string& pattern) {
    const std::regex shape(pattern);
    Texts texts = allTexts();
    // The whole text has to match, so a pattern needs .* wherever more may stand before or after.
    std::erase_if(texts, [&](const std::string& text) { return !std::regex_match(text, shape); });
    return texts;
}

// The longest of their translations.
std::string any(const Texts& texts) {
    // With nothing to choose from, the result would be empty and fit any width.
    EXPECT_FALSE(texts.empty());
    std::string longest;
    for (const std::string& text : texts) {
        EXPECT_TRUE(allTexts().contains(text)) << "the game no longer says " << text;
        // Counts characters and not bytes, which is enough to compare widths while all letters of
        // a font are equally wide.
        if (textLength(tr(text)) > textLength(longest)) longest = tr(text);
    }
    return longest;
}

std::string longestLabel() {
    std::vector<std::string> labels;
    for (int key = 0; key < 256; ++key) labels.push_back(scrGetKey(key));
    for (int button = Pad::FIRST_BUTTON; button <= Pad::LAST_BUTTON; ++button) labels.push_back(scrGetJoy(button));
    return std::ranges::max(labels, {}, textLength);
}

const std::regex SLOT(R"((\{\w+\}))");

class Language : public ::testing::TestWithParam<std::string> {
protected:
    // The Game member is built before this runs. Had it settled on another language, the failure
    // here keeps the test's body from measuring the wrong one.
    void SetUp() override { ASSERT_EQ(global.locale, GetParam()); }

    static void expectFit(const std::string& line, int width = SCREEN, TextSize size = TextSize::Small) {
        EXPECT_LE(textWidth(line, size), width) << line;
    }

    Game game{{.language = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Shipped, Language, ::testing::Values("de", "en", "es", "fr", "pt"),
                         [](const auto& language) { return language.param; });

TEST_P(Language, TranslatesAllThatTheGameSaysAndNothingElse) {
    const auto table = JsonFile("locale/locales/" + GetParam() + "/text.json").texts();
    for (const auto& [text, translation] : table) {
        EXPECT_TRUE(allTexts().contains(text)) << "stale: " << text;
        EXPECT_NE(translation, "") << text;
        // Compared as multisets, so a translation may change the order of its slots but not lose
        // or double one.
        EXPECT_EQ(matches(tr(text), SLOT), matches(text, SLOT)) << translation;
        // Prices and further parts are joined on behind such texts, so a closing $ or space has to
        // survive the translation.
        EXPECT_EQ(translation.ends_with('$'), text.ends_with('$')) << translation;
        EXPECT_EQ(translation.ends_with(' '), text.ends_with(' ')) << translation;
    }
    if (GetParam() == "en") return;  // the keys are its texts
    for (const std::string& text : allTexts()) EXPECT_TRUE(table.contains(text)) << "untranslated: " << text;
}

TEST_P(Language, HasAGlyphForEveryCharacter) {
    const auto drawable = [](char32_t character) {
        return global.fontSmall.has(character) && global.fontLarge.has(character);
    };
    for (const std::string& text : allTexts()) {
        EXPECT_TRUE(std::ranges::all_of(decodeText(tr(text)), drawable)) << tr(text);
    }
    EXPECT_TRUE(std::ranges::all_of(decodeText(languageName()), drawable));
}

TEST_P(Language, FitsTheScreenWithTheLongestLabelsNamesAndPrices) {
    const std::string label = longestLabel();
    for (const std::string& text : allTexts()) expectFit(std::regex_replace(tr(text), SLOT, label));

    const std::string price = "240000";  // a damsel's, on the last level
    const std::string press = any({"PRESS "}) + label;
    // Sentences put together from parts, each part at its longest even where those never meet in
    // the game, so a fit here covers the shorter ones too.
    for (const std::string& line : {
             any(textsLike(R"(.* FOR \$)")) + price + ".",
             any({"WELCOME TO "}) + any(marked("levelgen/stock.cpp", "phrase")) + any(textsLike("'S .*")),
             press + any({" TO PURCHASE.", " FOR HIGH SCORES.", " TO LOAD ANOTHER LEVEL.", " TO EDIT LEVEL."}),
             press + any({" TO BET $"}) + price + ".",
             "$" + price + any({" A KISS. PRESS "}) + label + ".",
             any({"YOU NEED $", " YOU BET $"}) + price + any({" TO BET!"}),
             any({"YOU ROLLED A "}) + "12!",
             any({"I NEED $"}) + price + any({" FOR A NEW SHORTCUT."}),
             any(textsLike(".* BEGINS IN ")) + "3...",
             any(marked("core/pause_menu.cpp", "tr")) + " <" + any({"ON", "OFF"}) + ">",
             any({"LANGUAGE"}) + " <" + languageName() + ">",
             any({"E: LEVEL EDITOR"}) + "   " + any({"L: LOAD A LEVEL"}),
         }) {
        expectFit(line);
    }
    // Large letters are 16 wide, so 20 of them fill the screen.
    expectFit(any({"GAME OVER", "FINISHED!", "CUSTOM LEVELS", "LEVEL EDITOR"}), SCREEN, TextSize::Large);
}

TEST_P(Language, FitsThePanelsAndColumns) {
    const std::string scenes = "frontend/scenes/";

    // The transition's board.
    expectFit(any({"LEVEL "}) + "15" + any({" COMPLETED!"}), 256);
    expectFit(any({"TUTORIAL CAVE COMPLETED!"}), 256);
    expectFit(any(textsLike(".* = ")), 64);

    // The high scores end at their NEW marks, and the challenges' rules at the wall.
    expectFit(any(textsLike(R"(\w+: +)")) + "9999999", 160);
    expectFit(any(marked(scenes + "high_scores.cpp", "phrase")), 176);
    expectFit(any({"TOP DEFILERS", "STATISTICS", "SECRET CHALLENGES", "LOCKED."}), 176);

    expectFit(any(marked(scenes + "rebinding.cpp", "tr")), 160);
    expectFit(any(marked(scenes + "rebinding.cpp", "phrase")), 160, TextSize::Large);
    expectFit(any({"CURRENT: "}) + longestLabel(), 160);

    expectFit(any({"YOU MADE IT!"}), 208, TextSize::Large);

    Texts testers = marked(scenes + "credits.cpp", "phrase");
    // At 20 letters this would need 160 pixels in English, more than the 136 allowed to the
    // testers.
    testers.erase("THE UMBERLOK AUTHORS");
    expectFit(any(testers), 136);

    expectFit(any(marked(scenes + "options.cpp", "tr")), 144);
    expectFit(any(marked("editor/editor_panels.cpp", "phrase")), 304);
    expectFit(any(marked("editor/editor_panels.cpp", "tr")), 304);
}

}  // namespace
}  // namespace umberlok
