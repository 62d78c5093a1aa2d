/*
 * Runs the credits as a chain of alarms over a scrolling desert. The screen lightens from black,
 * the camel walks in, and its arrival starts the music, the scenery and the pages. Turning a page
 * sets the alarms that hide it and bring on the next; when none is left, the ground stops and the
 * travellers walk off. Once the hindmost is out of sight, or the player asks to skip, the screen
 * darkens and finish() decides what follows. The two concrete kinds differ in that ending and in
 * who travels.
 */
#include "frontend/scenes/credits.h"

#include <array>

#include "core/common.h"
#include "core/input/buttons.h"
#include "frontend/records.h"
#include "frontend/settings.h"
#include "frontend/text.h"

namespace umberlok {
namespace {

constexpr std::string_view AUTHORS = phrase("THE UMBERLOK AUTHORS");
constexpr std::string_view ENGINE = "CARBIDE";
constexpr std::string_view SOUND_TOOL = "DRIPSTONE";

constexpr std::array TESTERS{
    phrase("BAT"),       phrase("SNAKE"),  phrase("SPIDER"),  phrase("GIANT SPIDER"), phrase("CAVEMAN"),
    phrase("SKELETON"),  phrase("ZOMBIE"), phrase("VAMPIRE"), phrase("FROG"),         phrase("FIRE FROG"),
    phrase("MAN TRAP"),  phrase("MONKEY"), phrase("PIRANHA"), phrase("MEGA MOUTH"),   phrase("YETI"),
    phrase("YETI KING"), phrase("ALIEN"),  phrase("HAWKMAN"), phrase("MAGMA MAN"),    phrase("TOMB LORD"),
    phrase("GHOST"),
};

constexpr int LINE = 12;
constexpr int PAUSE_BETWEEN_PAGES = 40;

// A page is drawn twice: first the dark rims of all its lines, then their letters. The accent over a capital reaches
// above its line, and so would its rim, into the bottom of the line above, if that line's letters were already down.
enum class Layer { Rims, Letters };

// Centred, or so far to the side of the middle. Its dark rim keeps it legible against any sky.
void write(Layer layer, std::string_view text, Colour colour, double y, double aside = 0,
           TextSize size = TextSize::Small) {
    if (layer == Layer::Letters) {
        drawTextHCentered(text, size, colour, aside, y);
        return;
    }
    // Five black copies, shifted one pixel left, right, up, down and to the lower right, leave an
    // outline once the letters are drawn at the true position.
    for (const Point rim : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}, Point{1, 1}}) {
        drawTextHCentered(text, size, BLACK, aside + rim.x, y + rim.y);
    }
}

void credit(Layer layer, const std::string& heading, std::string_view name, double y) {
    write(layer, heading, YELLOW, y);
    write(layer, name, WHITE, y + LINE);
}

void drawTitle(Layer layer) {
    write(layer, tr("UMBERLOK"), YELLOW, 56, 0, TextSize::Large);
}

void drawAuthors(Layer layer) {
    credit(layer, tr("A GAME BY"), tr(AUTHORS), 52);
}

void drawTools(Layer layer) {
    credit(layer, tr("PLATFORM ENGINE"), ENGINE, 20);
    credit(layer, tr("SOUND EFFECTS MADE USING"), SOUND_TOOL, 52);
    credit(layer, tr("SCREEN SCALING CODE"), tr(AUTHORS), 84);
}

void drawMusicians(Layer layer) {
    credit(layer, tr("MUSIC BY"), tr(AUTHORS), 46);
    write(layer, SOUND_TOOL, WHITE, 46 + 2 * LINE);
}

void drawTesters(Layer layer) {
    // With 21 names the division gives 10, so the left column holds names 0 to 9 and the right one
    // 10 to 20, one row longer. Subtracting LEFT_COLUMN starts the right column at the top again.
    constexpr int LEFT_COLUMN = TESTERS.size() / 2;
    const int line = global.fontSmallHeight + 2;  // room for the rims of two names, and the marks over capitals
    write(layer, tr("BETA TESTING BY"), YELLOW, 8);
    for (int i = 0; i < std::ssize(TESTERS); ++i) {
        const bool left = i < LEFT_COLUMN;
        write(layer, tr(TESTERS.at(i)), WHITE, 22 + line * (left ? i : i - LEFT_COLUMN), left ? -72 : 72);
    }
}

void drawFarewell(Layer layer) {
    credit(layer, tr("THANKS FOR PLAYING!"), tr("SEE YOU NEXT ADVENTURE!"), 52);
}

struct Page {
    void (*draw)(Layer);
    int frames;
};

// Shown in this order. With the pause, a page of 140 frames takes 180 and one of 240 takes 280, so
// the travellers are sent off 1280 frames after the first page appears.
constexpr std::array PAGES{
    Page{drawTitle, 140},     Page{drawAuthors, 140}, Page{drawTools, 140},
    Page{drawMusicians, 140}, Page{drawTesters, 240}, Page{drawFarewell, 240},
};

void setScrolling(bool on) {
    for (Scrolling& piece : all<Scrolling>()) piece.scroll = on;
}

// Unlike the other scenes: attack counts while it is held, and start does not count.
bool skipAsked() {
    return input().keyPressed(global.keyEnter) || input().keyPressed(global.keyEscape) || checkAttack();
}

}  // namespace

DEFINE_KIND(Credits, Cutscene);
DEFINE_KIND(oCredits1, Credits);
DEFINE_KIND(oCredits2, Credits);

void Credits::create() {
    stopAllMusic();
    // These columns lie still until addScenery first calls setScrolling.
    for (int column = 0; column < global.display_w; column += CELL) layScrollingGround(column);
}

void Credits::onAlarm(int which) {
    switch (which) {
        case CAMEL_ENTERS: bringTravellers(); break;
        case MORE_SCENERY: addScenery(); break;
        case NEXT_PAGE: turnPage(); break;
        default: pageShown = false;
    }
}

void Credits::step() {
    // A skip is heeded only once there is a camel. That also ensures hindmost is set, since
    // bringTravellers sees to both.
    if (const auto* camel = first<oCamel>()) {
        if (!scrollStart && camel->status == oCamel::TRAVELLING) setOut();
        if (skipAsked() || hindmost->isOutOfSight()) fadeOut = true;
    }

    // Clearing fadeIn makes the camel's alarm be set once. As fadeOut needs a camel, it cannot be
    // raised before this fade is over.
    if (fadeIn && fade.lighten()) {
        fadeIn = false;
        alarm[CAMEL_ENTERS] = 20;
    } else if (fadeOut && fade.darken()) {
        finish();
    }
}

void Credits::draw() {
    if (pageShown) {
        // pagesTurned already counts the page on show, hence the index one lower. turnPage raises
        // it before pageShown is set, so the index does not fall below 0.
        for (const Layer layer : {Layer::Rims, Layer::Letters}) PAGES.at(pagesTurned - 1).draw(layer);
    }
    fade.draw();
}

void Credits::bringTravellers() {
    hindmost = &spawn<oCamel>(global.display_w, 144);
}

void Credits::setOut() {
    scrollStart = true;
    playTrackOnce(musCredits);
    // Rings almost at once, to set the ground already laid in motion and add the first column
    // beyond the left edge.
    alarm[MORE_SCENERY] = 1;
    alarm[NEXT_PAGE] = 20;
}

void Credits::addScenery() {
    if (oneIn(8)) {
        spawn<oShrubScroll>(-CELL, 176);
    } else if (oneIn(12)) {
        spawn<oPalmTreeScroll>(-2 * CELL, 64);
    }
    // The column starts just outside the left edge and moves CELL pixels before the next one is
    // laid, so no gap opens between them.
    layScrollingGround(-CELL);
    // Pieces are spawned with scroll off, so this has to be repeated after each batch.
    setScrolling(true);
    alarm[MORE_SCENERY] = CELL;  // at a pixel a frame
}

void Credits::turnPage() {
    if (pagesTurned == std::ssize(PAGES)) {
        // Left running, this alarm would lay another column and set the ground moving again.
        alarm[MORE_SCENERY] = ALARM_IDLE;
        setScrolling(false);
        for (Traveller& traveller : all<Traveller>()) traveller.status = Traveller::LEAVING;
        return;
    }
    const int frames = PAGES.at(pagesTurned++).frames;
    pageShown = true;
    alarm[HIDE_PAGE] = frames;
    alarm[NEXT_PAGE] = frames + PAUSE_BETWEEN_PAGES;
}

void oCredits1::finish() {
    quitGame();
}

void oCredits2::bringTravellers() {
    Credits::bringTravellers();
    // Takes the camel's place as hindmost. It starts 64 pixels further right and its station is 64
    // further right too (224 against 160), so both arrive in the same frame, but it is the last
    // out of sight.
    hindmost = &spawn<oCaravan>(global.display_w + 64, 128);
}

void oCredits2::finish() {
    stopAllMusic();
    // The win is recorded while the globals of the run are still uncleared.
    scrUpdateHighscores(RunEnd::Win);
    scrClearGlobals();
    leaveFor(rHighscores);
}

}  // namespace umberlok
