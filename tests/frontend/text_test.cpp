/*
 * Runs a game for a step or more, then reads back the draw list, so the tests judge the letters,
 * boxes and icons of the frame itself. A Scene or Game comes first, a message or HUD value is set
 * in the shared global state, and after the step helpers such as linesShown and fontsShown filter
 * the commands. The Locale tests that alter files do so before they build the Game, which picks
 * its language and fonts as it is constructed. Places are pixels on a screen 320 wide.
 */
#include "frontend/text.h"

#include <set>

#include <gmock/gmock.h>

#include "core/game.h"
#include "engine/files.h"
#include "engine/runtime.h"
#include "frontend/control_labels.h"
#include "frontend/scenes/signs.h"
#include "pictures/hud.h"
#include "support/folders.h"
#include "support/scene.h"
#include "support/screen.h"

namespace umberlok {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

constexpr std::string_view LEDGE = R"(
    |     |
    |  @  |
    |#####|)";

TEST(Messages, ShowForTheirTimeWithTheirHighlights) {
    Scene scene{LEDGE};
    global.drawHUD = false;
    showMessage("", "GO ON", 2);
    // Set after showMessage, so that these three parts make up the first line while the time of 2
    // still counts. A highlight is an index into the parts: 1 picks "Z", and 7 lies past the end
    // and colours nothing.
    global.message = {"PRESS ", "Z", " TO JUMP."};
    global.messageHighlights = {1, 7};
    scene.run(2);
    EXPECT_THAT(shownTexts(), ElementsAre("PRESS Z TO JUMP.", "GO ON"));
    EXPECT_THAT(shownTexts(YELLOW), ElementsAre("Z"));
    scene.run();
    EXPECT_THAT(shownTexts(), IsEmpty());
}

std::vector<Rect> boxesShown() {
    std::vector<Rect> boxes;
    for (const DrawCommand& command : runtime().drawList().commands) {
        if (const auto* box = std::get_if<RectDraw>(&command); box && box->colour == BLACK) boxes.push_back(box->area);
    }
    return boxes;
}

// The top left of the first letter of each line.
std::vector<Point> linesShown() {
    std::vector<Point> starts;
    for (const DrawCommand& command : runtime().drawList().commands) {
        const auto* letter = std::get_if<PictureDraw>(&command);
        if (!letter || !letter->picture->name.ends_with("charset_small.png")) continue;
        // A line starts where y differs from the last start, which relies on the letters of one
        // line being drawn together. Letters at (152, 212), (160, 212) and (140, 224) give the
        // first and the third.
        if (starts.empty() || starts.back().y != letter->y) starts.push_back({1.0 * letter->x, 1.0 * letter->y});
    }
    return starts;
}

TEST(Messages, StandInBoxesHalfACellApartWhenTheFontAsksForThem) {
    Scene scene{LEDGE};
    global.drawHUD = false;
    global.messageBackground = true;
    showMessage("HI", "THERE", 2);
    scene.run();
    // HI is 2 letters of 8 pixels and starts at (320 - 16) / 2 = 152. Its box begins 2 pixels
    // further left and is as wide as the text. The tops are 12 apart, a line of 8 and a gap of 4.
    EXPECT_THAT(boxesShown(), ElementsAre(Rect{150, 212, 166, 220}, Rect{138, 224, 178, 232}));
    EXPECT_THAT(shownTexts(), ElementsAre("HI", "THERE"));
    EXPECT_THAT(linesShown(), ElementsAre(Point{152, 212}, Point{140, 224}));

    // An empty first line gets no box, and the second does not move up into its place.
    showMessage("", "THERE", 2);
    scene.run();
    EXPECT_THAT(boxesShown(), ElementsAre(Rect{138, 224, 178, 232}));
}

TEST(Locale, FollowsTheSystemOnTheFirstLaunch) {
    const WorkingFolder folder;
    WorkingFolder::copyLocaleTree();
    // Three cases in one table: a lower-case translation comes back in capitals, ü included; an
    // empty one gives the key; and the trailing space belongs to the key, so "PRESS" without it
    // finds nothing.
    ASSERT_TRUE(writeFile("locale/locales/de/text.json", R"({"PRESS ": "drücke ", "QUIT": ""})"));
    const Game game({.language = "de"});
    EXPECT_EQ(tr("PRESS "), "DRÜCKE ");
    EXPECT_EQ(tr("QUIT"), "QUIT");
    EXPECT_EQ(tr("PRESS"), "PRESS");
    // The Ü is two bytes but one letter: 6 letters give (320 - 48) / 2 = 136, where 7 bytes would
    // give 132.
    EXPECT_EQ(centredX("DRÜCKE", TextSize::Small), 136);
}

// A language that came after the picture fonts were drawn, and so has letters that they lack. Without a charset/ folder
// of its own it takes the TrueType font.
constexpr std::string_view DANISH = "da";

// Writes relative paths, so it needs a WorkingFolder in scope, and it has to come before the Game.
// A failed ASSERT leaves this helper, not the test that called it.
void addDanish() {
    WorkingFolder::copyLocaleTree();
    ASSERT_TRUE(writeFile("locale/locales.json", R"({"da": "Dansk", "en": "English", "pt": "Português"})"));
    fs::create_directory("locale/locales/da");
    ASSERT_TRUE(writeFile("locale/locales/da/text.json",
                          R"({"PRESS ": "tryk på ", "RUN": "løb", "FINISHED!": "færdig!", "QUIT": "afslut"})"));
}

// Where the letters on the screen come from: a picture font's strip or a TrueType file.
std::set<std::string_view> fontsShown() {
    // A set, so a message in one font gives one entry however many letters it has, and a mix of
    // fonts gives more.
    std::set<std::string_view> fonts;
    for (const DrawCommand& command : runtime().drawList().commands) {
        if (const auto* glyph = std::get_if<GlyphDraw>(&command)) fonts.insert(glyph->fontFile);
        const auto* draw = std::get_if<PictureDraw>(&command);
        if (draw && draw->picture->name.find("/charset/") != std::string_view::npos) fonts.insert(draw->picture->name);
    }
    return fonts;
}

// The message's time of 1 matches the one step run here. Callers must have their Game before they
// translate the arguments, since tr answers in the language of the current one.
void showInEmptyRoom(Game& game, std::string first, std::string second) {
    game.session.enterRoom(Room{.name = "rEmpty", .placements = {{&kindOf<oGame>()}}});
    showMessage(std::move(first), std::move(second), 1);
    game.run();
}

TEST(Locale, EveryShippedLanguageHasAPictureFontOfItsOwn) {
    const WorkingFolder folder;
    for (const auto& [id, name] : shippedLanguages()) {
        SCOPED_TRACE(id);
        Game game({.language = id});
        EXPECT_EQ(global.fontLarge.cell(), (Size{16, 16}));
        // The small font's frames are taller, for the marks over its capitals. Its lines stand 8 pixels apart in
        // English, and wider where the capitals carry marks, to leave room for them.
        const int line = id == "en" ? 8 : 12;
        EXPECT_EQ(global.fontSmall.cell(), (Size{8, line}));
        EXPECT_EQ(global.fontSmallHeight, line);
        EXPECT_FALSE(global.messageBackground);
        showInEmptyRoom(game, tr("PRESS ") + tr("RUN"), languageName());
        // One entry shows both that the letters come from the language's own strip and that none
        // fell back to a TrueType glyph.
        EXPECT_THAT(fontsShown(), ElementsAre("locale/locales/" + id + "/charset/charset_small.png"));
    }
}

// The rows of each letter's frame above and below the top of the line it is laid out in. The small font keeps four
// rows over it for the marks over its capitals, wherever its lines stand: its letters hang from the same place.
TEST(Locale, PictureLettersStandOnTheLineWithRoomForAccentsAbove) {
    const WorkingFolder folder;
    for (const auto& [id, name] : shippedLanguages()) {
        SCOPED_TRACE(id);
        Game game({.language = id});
        showInEmptyRoom(game, "TUÉS", "");
        std::vector<std::pair<int, int>> rows;
        for (const DrawCommand& command : runtime().drawList().commands) {
            const auto* letter = std::get_if<PictureDraw>(&command);
            if (!letter || !letter->picture->name.ends_with("charset_small.png")) continue;
            // The first line stands one line height above 224 even when the second is empty: at
            // 216 in English, at 212 elsewhere.
            EXPECT_EQ(letter->y, 224 - global.fontSmallHeight);
            // The bottom row is inclusive, hence the + 1. A frame of 16 rows with its origin at 4
            // leaves 15 + 1 - 4 = 12 below, a full line; in English 12 rows leave 8.
            rows.emplace_back(letter->originY, letter->part.bottom - letter->part.top + 1 - letter->originY);
        }
        const int line = global.fontSmallHeight;
        EXPECT_THAT(rows, ElementsAre(Pair(4, line), Pair(4, line), Pair(4, line), Pair(4, line)));
    }
}

TEST(Locale, TakesTrueTypeForLettersThatThePictureFontsLack) {
    const WorkingFolder folder;
    addDanish();
    Game game({.language = std::string(DANISH)});
    ASSERT_EQ(global.locale, DANISH);
    showInEmptyRoom(game, tr("PRESS ") + tr("RUN"), tr("FINISHED!"));
    EXPECT_THAT(shownTexts(), ElementsAre("TRYK PÅ LØB", "FÆRDIG!"));
    EXPECT_THAT(fontsShown(), ElementsAre("locale/fonts/terminus/font/terminus.ttf"));
    EXPECT_TRUE(global.messageBackground);
}

struct Letter {
    int x = 0;
    int y = 0;
    int size = 0;  // in pixels
    bool operator==(const Letter&) const = default;
    // GoogleTest prints through this operator when a match fails.
    friend std::ostream& operator<<(std::ostream& out, const Letter& letter) {
        return out << letter.size << " px at " << letter.x << "," << letter.y;
    }
};

std::vector<Letter> trueTypeLetters(char32_t character) {
    std::vector<Letter> letters;
    for (const DrawCommand& command : runtime().drawList().commands) {
        const auto* glyph = std::get_if<GlyphDraw>(&command);
        if (glyph && glyph->character == character) {
            letters.push_back({glyph->cell.left, glyph->cell.top, glyph->pixelSize});
        }
    }
    return letters;
}

// Everything is laid out by the cells of the font's own description: the HUD's numbers twice its size and moved by its
// offset, the message lines a small cell apart, the first raised by half a cell over its box.
TEST(Locale, LaysTrueTypeTextOutInTheCellsOfTheFontsDescription) {
    const WorkingFolder folder;
    addDanish();
    ASSERT_TRUE(writeFile("locale/locales/da/font.json", R"({"fontName": "terminus", "fontWidth": 7, "fontHeight": 12,
                                                             "fontOffsetY": -3, "messageBackground": true})"));
    Game game({.language = std::string(DANISH)});
    EXPECT_EQ(global.fontLarge.cell(), (Size{14, 24}));
    // (320 - 3 * 7) / 2 is 149.5, rounded up.
    EXPECT_EQ(centredX("SIM", TextSize::Small), 150);

    game.session.enterRoom(
        Room{.name = "rEmpty", .placements = {{&kindOf<oGame>()}, {&kindOf<oPlayer1>(), Point{160, 120}}}});
    global.drawHUD = true;
    showMessage("HI", "THERE", 1);
    game.run();
    // Three counts of the HUD start at 4. The size of 24 is twice the 12 of the description, and
    // the offset of -3 is already in the 5.
    EXPECT_THAT(trueTypeLetters(U'4'), ElementsAre(Letter{24, 5, 24}, Letter{80, 5, 24}, Letter{136, 5, 24}));
    // HI starts at (320 - 14) / 2 = 153, at the height 224 - 12 - 6 = 206. THERE starts at 142.5,
    // rounded up to 143, and its H is one cell of 7 further, at 150.
    EXPECT_THAT(trueTypeLetters(U'H'), ElementsAre(Letter{153, 206, 12}, Letter{150, 224, 12}));
    EXPECT_THAT(boxesShown(), ElementsAre(Rect{151, 206, 165, 218}, Rect{141, 224, 176, 236}));
}

TEST(Locale, StaysReadableWhateverIsMissing) {
    for (const char* lost : {"locale/fonts", "locale/fonts.json", "locale/locales.json", "locale/locales", "locale"}) {
        SCOPED_TRACE(lost);
        // A fresh folder in each turn, so that losses do not add up. The removal has to come
        // before the Game, which must start with the gap already there.
        const WorkingFolder folder;
        addDanish();
        fs::remove_all(lost);
        Game game({.language = std::string(DANISH)});
        game.session.enterRoom(Room{.name = "rEmpty", .placements = {{&kindOf<oGame>()}}});
        const auto& sign = spawn<oStartSign>();
        loadLocalizedSprites();
        showMessage("HELLO", "", 1);
        game.run();
        EXPECT_THAT(shownTexts(), ElementsAre("HELLO"));
        EXPECT_TRUE(sign.picture);
    }
}

TEST(Locale, TakesTheEnglishSignWhereItHasNone) {
    const WorkingFolder folder;
    WorkingFolder::copyLocaleTree();
    // One picture goes and the other stays, so the fallback has to be made for each picture and
    // not for the whole language.
    fs::remove("locale/locales/fr/images/quit_sign.png");
    const Game game({.language = "fr"});
    const auto& start = spawn<oStartSign>();
    const auto& quit = spawn<oQuitSign>();
    loadLocalizedSprites();
    EXPECT_EQ(start.picture->file, "locale/locales/fr/images/start_sign.png");
    EXPECT_EQ(quit.picture->file, "locale/locales/en/images/quit_sign.png");
}

TEST(ControlLabels, NameKeysAndButtonsOrGiveTheirCodes) {
    Game game;
    EXPECT_THAT((std::array{scrGetKey(Key::Left), scrGetKey(Key::Enter), scrGetKey('Q'), scrGetKey(Key::F1)}),
                ElementsAre("LEFT ARR", "ENTER", "Q", "112"));
    EXPECT_THAT((std::array{scrGetJoy(Pad::A), scrGetJoy(Pad::Start), scrGetJoy(Pad::Right), scrGetJoy(5)}),
                ElementsAre("A", "START", "RIGHT", "5"));
    ASSERT_TRUE(writeFile("gamepadmapping.json", R"({"32769": "cross"})"));
    // With a mapping set, "cross" is raised to capitals for 32769, and 32770, which the mapping
    // leaves out, gives its code.
    global.gamepadMapping = {{"32769", "cross"}};
    EXPECT_THAT((std::array{scrGetJoy(Pad::A), scrGetJoy(Pad::B)}), ElementsAre("CROSS", "32770"));

    const auto typed = [] {
        std::string text;
        for (const int key : std::initializer_list<int>{'A', '2', '3', '0', Key::Slash, Key::Tab})
            text += scrGetChar(key);
        return text;
    };
    // Slash gives ? even without Shift, and Tab adds nothing.
    EXPECT_EQ(typed(), "A230?");
    game.tap(Key::Shift);
    // After Shift, 2 gives @ and 0 gives ), while 3 adds nothing, so six keys leave four
    // characters.
    EXPECT_EQ(typed(), "A@)?");
}

TEST(Hud, LinesUpTheBelongingsAndTheArrows) {
    Scene scene{LEDGE};
    global.hasUdjatEye = global.hasParachute = true;
    global.money = 1200;
    global.arrows = 2;
    scene.player().scrHoldItem("Bow");
    collectMoney(500);
    scene.run();
    // The 500 just collected stands apart in yellow, while the white sum still reads 1200.
    EXPECT_THAT(shownTexts(WHITE), ElementsAre("4", "4", "4", "1200"));
    EXPECT_THAT(shownTexts(YELLOW), Contains("+500"));
    EXPECT_THAT(placesOf(sBowDisp), ElementsAre(Point{16, 32}));
    EXPECT_THAT(placesOf(sParachuteIcon), ElementsAre(Point{48, 24}));
    EXPECT_THAT(placesOf(sArrowIcon), ElementsAre(Point{68, 24}, Point{72, 24}));
}

TEST(Hud, PointsTheCompassAtTheExit) {
    // The arrow follows the exit along the screen and is held at the edges, x between 0 and 304
    // and y between 0 and 224: an exit at (400, 100) puts it at (304, 100). An exit that is off
    // the screen both ways gets a diagonal picture.
    const struct {
        Point exit;
        Picture arrow;
        Point place;
    } cases[]{{{-20, 100}, sCompassLeft, {0, 100}},
              {{400, 100}, sCompassRight, {304, 100}},
              {{100, 400}, sCompassDown, {100, 224}},
              {{-20, 400}, sCompassLL, {0, 224}},
              {{400, 400}, sCompassLR, {304, 224}}};
    Scene scene{LEDGE};
    global.hasCompass = true;
    for (const auto& each : cases) {
        global.exitX = each.exit.x;
        global.exitY = each.exit.y;
        scene.run();
        EXPECT_THAT(placesOf(each.arrow), ElementsAre(each.place)) << each.arrow->name;
    }
}

}  // namespace
}  // namespace umberlok
