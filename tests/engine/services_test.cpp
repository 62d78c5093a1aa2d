/*
 * Checks the engine's services without playing a game: text and number handling, files, INI and
 * JSON, input, audio, room descriptions and random numbers. Much of it concerns bad or extreme
 * input, which should give a fallback value, an unchanged file or an error that names its line.
 * The file tests write real files and read them back, while the input and audio tests feed their
 * objects frame by frame.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/files.h"
#include "engine/ini.h"
#include "engine/json.h"
#include "support/scene.h"

namespace umberlok {
namespace {

TEST(Text, NumbersAreReadWithoutEverFailing) {
    // Reading stops at the first character that does not fit: "1e9" gives 1 because exponents are
    // not read. Fractions are cut towards zero, so -7.9 gives -7, and a number too large for int
    // becomes INT_MAX.
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"abc", 0},
        {"  42 apples", 42},
        {"-7.9", -7},
        {"+3", 3},
        {"inf", 0},
        {"-", 0},
        {"1e9", 1},
        {".", 0},
        {std::string(400, '9'), INT_MAX},
        {"0." + std::string(400, '0') + "1", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(parseInteger(text), number) << text;
    // Whole numbers are written without decimals or exponent, others with two decimals, and
    // negative zero loses its sign.
    EXPECT_EQ(formatNumber(100001), "100001");
    EXPECT_EQ(formatNumber(-0.0), "0");
    EXPECT_EQ(formatNumber(53.5), "53.50");
}

TEST(Text, IsCountedAndCasedByCodePoint) {
    EXPECT_EQ(textLength("cœur ÷"), 6);
    // The signs × and ÷ lie 32 code points apart, just like the letter pairs around them, so
    // shifting the whole range would turn one into the other. ß stays as it is, and ÿ has its
    // capital outside that range.
    EXPECT_EQ(toUpper("cœur ÷ añoß ÿ"), "CŒUR ÷ AÑOß Ÿ");
    EXPECT_EQ(toLower("ÉTÉ ×"), "été ×");
    // A broken sequence becomes one replacement character and reading resumes after it: \xc3 does
    // not swallow the bracket, and the cut off \xe2\x82 counts once.
    EXPECT_EQ(decodeText("a\xc3(\xc0\xaf\xe2\x82"), U"a\ufffd(\ufffd\ufffd");

    const std::pair<std::string, std::string> shortened[]{{"cœ", "c"},
                                                          {"x\xf0\x9f\x90\x9f", "x"},
                                                          {"a\xc3(\xc0\xaf\xe2\x82", "a\xc3(\xc0\xaf"},
                                                          {"\xe9\xe9", "\xe9"},
                                                          {"", ""}};
    // Copies each pair, because the text is shortened in place.
    for (auto [text, expected] : shortened) {
        removeLastCharacter(text);
        EXPECT_EQ(text, expected);
    }
}

TEST(Files, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const WorkingFolder folder;
    ASSERT_TRUE(writeFile("save", "one\r\ntwo\n"));
    // Writing goes through save.new before it replaces save. /dev/full refuses data as a full disk
    // does, so the failure comes before the old file is touched.
    std::filesystem::create_symlink("/dev/full", "save.new");
    EXPECT_FALSE(writeFile("save", "three"));
    EXPECT_THAT(readLines("save").value(), testing::ElementsAre("one", "two"));
    EXPECT_FALSE(writeFile("missing/save", "three"));
    EXPECT_FALSE(readFile("levels"));
}

TEST(Files, IniAndJsonKeepWhatTheyDoNotKnow) {
    const WorkingFolder folder;
    ASSERT_TRUE(writeFile("a.ini", "[one]\nold = \"7.000\"\nnonsense\n[two]\nother=x\n"));
    IniFile ini("a.ini");
    ini.set("one", "new", 8);
    ASSERT_TRUE(ini.save());
    // Saving puts values in quotes, drops the line without an equals sign and adds the new key at
    // the end of its own section.
    EXPECT_EQ(readFile("a.ini"), "[one]\nold=\"7.000\"\nnew=\"8\"\n[two]\nother=\"x\"\n");

    ASSERT_TRUE(writeFile("a.json", R"({"extra": [1], "flag": 1, "size": "big"})"));
    JsonFile json("a.json");
    EXPECT_EQ(json.flag("flag"), true);
    // A value of the wrong type reads as absent, but setInteger may replace it.
    EXPECT_FALSE(json.integer("size"));
    json.setInteger("size", 2);
    ASSERT_TRUE(json.save());
    EXPECT_EQ(readFile("a.json"), R"({"extra":[1],"flag":1,"size":2})");

    // A number out of a double's reach saturates, and spares the rest of the file.
    ASSERT_TRUE(writeFile("a.json", R"({"huge": 1e999, "low": -2E+400, "tiny": 1e-400, "long": 1)" +
                                        std::string(400, '0') + R"(, "word": "\"1e999", "locale": "de"})"));
    const JsonFile saturated("a.json");
    // The low end is -INT_MAX, not INT_MIN. The word after an escaped quote looks like a huge
    // number, but it is inside a string and must stay as it is.
    EXPECT_EQ(saturated.integer("huge"), INT_MAX);
    EXPECT_EQ(saturated.integer("low"), -INT_MAX);
    EXPECT_EQ(saturated.integer("tiny"), 0);
    EXPECT_EQ(saturated.integer("long"), INT_MAX);
    EXPECT_EQ(saturated.text("word"), "\"1e999");
    EXPECT_EQ(saturated.text("locale"), "de");

    // A top level that is no object, a text cut short and nesting 100000 deep all give an empty
    // file instead of an exception or an exhausted stack.
    for (const std::string& broken :
         {std::string("[1]"), std::string("{\"a\":"), "{\"a\":" + std::string(100000, '[')}) {
        ASSERT_TRUE(writeFile("a.json", broken));
        EXPECT_TRUE(JsonFile("a.json").empty());
    }
}

TEST(Input, EdgesLastOneFrameAndKeysThatShareACodeHoldItTogether) {
    Input devices;
    devices.mapKey('Y', 'Z');
    // Pressed and released within one sample, the key shows both edges but is not held. It reports
    // as Z only, and codes out of range are ignored.
    devices.sample({.keys = {{'Y', true}, {'Y', false}, {9999, true}}});
    EXPECT_TRUE(devices.keyPressed('Z') && devices.keyReleased('Z'));
    EXPECT_FALSE(devices.keyHeld('Z') || devices.keyPressed('Y') || devices.keyHeld(9999) ||
                 devices.padHeld(-1, Pad::A));
    EXPECT_EQ(devices.keyEvents().front().rawCode, 'Y');

    devices.sample({.keys = {{'Y', true}, {'Z', true}}});
    // Y goes up while the real Z is still down, so the shared code stays held and has no edge in
    // this frame.
    devices.sample({.keys = {{'Z', true}, {'Y', false}}});
    EXPECT_TRUE(devices.keyHeld('Z'));
    EXPECT_FALSE(devices.keyPressed('Z') || devices.keyReleased('Z'));

    devices.sample({.focusLost = true});
    EXPECT_TRUE(devices.keyReleased('Z'));
}

TEST(Audio, APauseHoldsOnlyWhatIsPlayingThen) {
    Audio mixer;
    mixer.play(sndJump);
    mixer.loop(musCave);
    mixer.pauseAll();
    mixer.play(sndCoin);
    // Long enough for both sounds to finish. The paused one stands still and still counts as
    // playing, while the one started after the pause runs out.
    for (int i = 0; i < sndJump->frames + sndCoin->frames; ++i) mixer.advance();
    EXPECT_TRUE(mixer.isPlaying(sndJump));
    EXPECT_FALSE(mixer.isPlaying(sndCoin));

    mixer.resumeAll();
    // One step more than the music's length, which a loop survives.
    for (int i = 0; i <= musCave->frames; ++i) mixer.advance();
    EXPECT_FALSE(mixer.isPlaying(sndJump));
    EXPECT_TRUE(mixer.isPlaying(musCave));

    // A rule whose sound is missing plays nothing.
    mixer.clearCommands();
    mixer.setVolume(Sound{}, 0.5);
    mixer.play(Sound{});
    EXPECT_TRUE(mixer.commands().empty());
    EXPECT_TRUE(mixer.isPlaying(musCave));
}

TEST(Rooms, AFaultNamesItsLine) {
    for (const char* line : {"place oNothing", "size 3", "size 0x240", "size 3x3 4", "|?|", "place tile sNothing 3",
                             "next rNowhere", "wall"}) {
        EXPECT_THAT([&] { parseRoom("rTest", std::string("# a comment\n") + line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("rTest.room:2: ")))
            << line;
    }
}

TEST(Rooms, AViewIsFramedForTheScreenAndOnlyAFollowingOneIsClamped) {
    Game game({.display = {1920, 1080}});
    window().screen = {427, 240};
    game.session.enterRoom(parseRoom("rTest", "view centres 160x152"));
    // Half the difference in size: (160 - 427) / 2 = -133.5 and (152 - 240) / 2 = -44, left
    // negative.
    EXPECT_EQ((Point{view().x, view().y}), (Point{-133.5, -44}));

    game.session.enterRoom(
        parseRoom("rTest", "size 672x544\nview follows oForeground 96\nplace oForeground at 660,300"));
    // Across, the view stops at the room's edge. Down, its bottom lies 96 below the object, at
    // 396, which is inside the room and needs no limit.
    EXPECT_EQ((Point{view().x, view().y}), (Point{672 - 427, 300 + 96 - 240}));
}

TEST(Random, GivesTheSameNumbersEverywhere) {
    // The published first output of SplitMix64 for this seed.
    EXPECT_EQ(Random(1234567).next(), 6457827717110365317U);
}

}  // namespace
}  // namespace umberlok
