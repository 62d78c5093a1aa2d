/*
 * Runs the opening, the endings and the credits frame by frame and checks that the scenes follow
 * each other by themselves, can be skipped at the right moments and leave the right records. The
 * helpers wait for a room or a text within a number of frames, so a scene that stalls fails at
 * that step. A win passes through the ending rooms and the credits before the high-score room
 * finds it in the records.
 */
#include <gmock/gmock.h>

#include "frontend/records.h"
#include "frontend/scenes/desert.h"
#include "frontend/scenes/doubles.h"
#include "frontend/scenes/escape.h"
#include "frontend/scenes/intro.h"
#include "frontend/scenes/splash.h"
#include "pictures/scenes.h"
#include "support/scene.h"
#include "support/screen.h"
#include "world/items/rope.h"

namespace umberlok {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

bool reaches(Game& game, RoomId destination, int frames) {
    return game.runUntil([&] { return isRoom(destination); }, frames);
}

bool shows(Game& game, const std::string& text, int frames) {
    return game.runUntil([&] { return std::ranges::count(shownTexts(), text) > 0; }, frames);
}

// A key does nothing until the score is complete. Then one fades it out, and the next moves on.
void sitThroughScore(Game& game, const std::string& total) {
    ASSERT_TRUE(shows(game, "FINAL SCORE:", 400));
    // Pressed too early on purpose: if it moved the scene on, the wait for SAVES: that follows
    // would fail.
    game.tap(Key::Enter);
    ASSERT_TRUE(shows(game, "SAVES:", 400));
    // 605,000 milliseconds are 605 seconds, or ten minutes and five seconds.
    EXPECT_THAT(shownTexts(), IsSupersetOf<std::string>({"YOU MADE IT!", total, "10:05"}));
    game.tap(Key::Enter);
    ASSERT_TRUE(shows(game, "YOU SHALL BE REMEMBERED AS A HERO.", 9));
    game.tap(Key::Enter);
}

TEST(Opening, PlaysFromTheSplashToTheTitleUntouched) {
    Game game;
    game.run(20);
    EXPECT_EQ(Game::only<oKilnsmithLogo>().angle, -120.0 / FRAMES_PER_SECOND) << "settled, and a little askew";
    game.run(54);
    EXPECT_TRUE(isRoom(rSplash));
    ASSERT_TRUE(reaches(game, rIntro, 1));
    game.run(180);
    EXPECT_THAT(shownTexts(), ElementsAre(EndsWith(","), StartsWith("I "), StartsWith("AND ")));

    ASSERT_TRUE(game.runUntil([] { return exists<oPDummy3>() && first<oPDummy3>()->y > 230; }, 700));
    EXPECT_TRUE(findAt<oRope>(Game::only<oPDummy3>().x, Game::only<oPDummy3>().y));
    EXPECT_TRUE(reaches(game, rTitle, 25));
}

TEST(Opening, OneKeySkipsTheStoryForGoodAndAnotherTheWalk) {
    Game game;
    game.session.enterRoom(rIntro);
    game.tap(Key::Attack);
    game.run(100);
    EXPECT_THAT(shownTexts(), IsEmpty());
    game.tap(Key::Escape);
    EXPECT_TRUE(reaches(game, rTitle, 9));
}

TEST(Ending, AWinGoesThroughEveryRoomIntoTheRecords) {
    Game game;
    global.keepScore = true;
    global.money = 123450;
    global.time = 605'000;
    global.damsels = 3;
    global.kaliPunish = 2;
    game.session.enterRoom(rEnd);
    game.tap(Key::Enter);  // too early to skip

    ASSERT_TRUE(game.runUntil([] { return Game::only<oEndPlat>().y < 32; }));
    const double slab = Game::only<oEndPlat>().y;
    EXPECT_NEAR(Game::only<oPDummy>().y + 8, slab, 1);
    EXPECT_NEAR(Game::only<oBigTreasure>().y + 32, slab, 2);
    ASSERT_TRUE(reaches(game, rEnd2, 100));
    EXPECT_EQ(global.shake, 0);
    ASSERT_TRUE(reaches(game, rEnd3, 200));
    // The ending adds 50000 to the 123450 carried in; the custom chain below carries nothing and
    // shows just $50000.
    sitThroughScore(game, "$173450");
    ASSERT_TRUE(isRoom(rCredits2));

    ASSERT_TRUE(shows(game, "THANKS FOR PLAYING!", 1400));
    EXPECT_EQ(Game::only<oCaravan>().picture, sCaravan2);
    // The run is still unrecorded while the credits roll. It has been merged by the time the
    // high-score room is reached, and the money is back to 0.
    EXPECT_EQ(readRecords().wins, 0);
    ASSERT_TRUE(reaches(game, rHighscores, 500));
    const Records records = readRecords();
    EXPECT_EQ(records.wins, 1);
    EXPECT_EQ(records.money, 173450);
    EXPECT_EQ(records.time, 605);
    EXPECT_EQ(records.saves, 3);
    EXPECT_EQ(global.money, 0);
    EXPECT_EQ(game.timesHeard(musVictory), 1);
    EXPECT_EQ(game.timesHeard(musCredits), 1);
}

TEST(Ending, ACustomChainRecordsNothingAndLeavesCustomMode) {
    Game game;
    global.customLevel = true;
    // With keepScore off the 50000 stays out of the records. Both flags must be back to normal
    // afterwards, or the next run would go unrecorded.
    global.keepScore = false;
    global.time = 605'000;
    game.session.enterRoom(rEndCustom);
    sitThroughScore(game, "$50000");
    EXPECT_TRUE(isRoom(rHighscores));
    EXPECT_FALSE(global.customLevel);
    EXPECT_TRUE(global.keepScore);
    EXPECT_EQ(global.money, 0);
    EXPECT_EQ(readRecords().money, 0);
}

TEST(Credits, TheGroundNeverTearsAndASkipEndsTheProgram) {
    Game game({.display = {1920, 1080}});
    global.music = false;
    game.session.enterRoom(rCredits1);
    // A skip asked for this early must be ignored: the program is still running 800 frames later,
    // and the same key then ends it within ten.
    game.hold(Key::Attack, 25);  // before the camel has come
    for (int frame = 0; frame < 800; ++frame) {
        game.run();
        // Each screen column is tested in each frame, so a gap one pixel wide in the scrolling
        // ground is enough to fail.
        for (int x = 0; x < global.display_w; ++x)
            ASSERT_TRUE(findAt<oDesertScroll2>(x, 200)) << x << " in frame " << frame;
    }
    EXPECT_EQ(game.timesHeard(musCredits), 0);
    EXPECT_FALSE(game.session.ended());
    game.hold(Key::Attack, 10);
    EXPECT_TRUE(game.session.ended());
}

// Where a picture draw puts its pixels on the screen.
Rect areaOf(const PictureDraw& draw) {
    // The part lies somewhere inside its picture, so its own left and top are taken off again.
    // With x 100, originX 4 and part.left 32 the shift is 64, which puts the left edge at 96.
    return draw.part.moved(draw.x - draw.originX - draw.part.left, draw.y - draw.originY - draw.part.top);
}

// The testers' names stand close, and the mark over a capital reaches above its line: the dark rims go down first,
// so that a rim drawn around a name never blots out the bottom of the name above it.
TEST(Credits, NoDarkRimIsDrawnOverLettersAlreadyDown) {
    Game game({.language = "es"});
    global.music = false;
    game.session.enterRoom(rCredits1);
    ASSERT_TRUE(game.runUntil([] { return std::ranges::count(shownTexts(), "PIRAÑA") > 0; }, 2000));
    // Commands come in drawing order, so this holds the letters drawn so far, and a rim is tested
    // only against letters it would cover.
    std::vector<Rect> letters;
    int rimsOverLetters = 0;
    for (const DrawCommand& command : runtime().drawList().commands) {
        const auto* draw = std::get_if<PictureDraw>(&command);
        if (!draw || !draw->picture->name.ends_with("charset_small.png")) continue;
        if (draw->style.blend != BLACK) {
            letters.push_back(areaOf(*draw));
        } else {
            rimsOverLetters += std::ranges::count_if(letters, [&](const Rect& r) { return r.overlaps(areaOf(*draw)); });
        }
    }
    // Makes sure that the names are really on the screen, without which a count of zero would mean
    // nothing.
    EXPECT_THAT(shownTexts(WHITE), IsSupersetOf<std::string>({"SERPIENTE", "ARAÑA", "MONO", "PIRAÑA"}));
    EXPECT_EQ(rimsOverLetters, 0);
}

}  // namespace
}  // namespace umberlok
