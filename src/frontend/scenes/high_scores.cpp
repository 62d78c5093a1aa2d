/*
 * Runs the room that shows the records and where a gold medal opens a challenge. On entry the
 * board reads the records, derives the medals from them, and uses one table of ledges to place
 * trophies, doors and a player who comes back from a challenge. What it writes then depends on the
 * player's height: the challenges while he is up on the ledges, the records otherwise. The floor
 * button acts on that same board, taking the trophies at once and erasing the stored records a
 * moment later.
 */
#include "frontend/scenes/high_scores.h"

#include <array>

#include "core/common.h"
#include "core/player/player.h"
#include "frontend/text.h"
#include "pictures/scenes.h"
#include "world/doors.h"
#include "world/terrain/push_block.h"

namespace umberlok {
namespace {

constexpr double BOARD_X = 112;
constexpr double FOOT_OF_LEDGES = 156;  // a player above this is shown the challenges

// A ledge of the room: a record's trophy, and under it the door that gold opens.
struct Ledge {
    // A pointer to member, so that setOutTrophies and drawChallenges can pick this ledge's medal
    // out of a Medals object.
    Medal Medals::*medal;
    Point trophy;
    // Held as data rather than as a type, so that one loop can spawn or find the doors of all
    // ledges.
    const KindInfo* door;
    std::string_view name;
    int lineHeight;
    std::array<std::string_view, 4> description;

    Point doorway() const { return {trophy.x, trophy.y + CELL}; }
    double floorY() const { return trophy.y + 2 * CELL; }
};

// From the top down. global.scoresStart counts them from 1.
// clang-format off
const std::array<Ledge, 4> LEDGES{{
    {&Medals::money, {32, 32}, &kindOf<oXSun>(), phrase("SUN ROOM"), 12,
     {phrase("KEEP YOURSELF AND"), phrase("THE DAMSEL ALIVE"), phrase("FOR AS LONG AS"), phrase("POSSIBLE!")}},
    {&Medals::time, {64, 64}, &kindOf<oXMoon>(), phrase("MOON ROOM"), 16,
     {phrase("SHOOT THE MOVING"), phrase("TARGETS WITH YOUR"), phrase("BOW AND ARROWS!")}},
    {&Medals::kills, {32, 96}, &kindOf<oXStars>(), phrase("STARS ROOM"), 16,
     {phrase("KILL AS MANY ANGRY"), phrase("SHOPKEEPERS AS YOU CAN"), phrase("BEFORE THEY GET YOU!")}},
    {&Medals::saves, {64, 128}, &kindOf<oXChange>(), phrase("CHANGING ROOM"), 16, {phrase("LADY IN RED...")}},
}};
// clang-format on

const Ledge& ledgeAt(double y) {
    // The first floor below y wins, so the table must stay sorted from the top down. With a CELL
    // of 16 the floors lie at 64, 96, 128 and 160: y = 100 passes the first two and gives the
    // stars room.
    for (const Ledge& ledge : LEDGES) {
        if (y < ledge.floorY()) return ledge;
    }
    return LEDGES.back();
}

void forgetLastRun() {
    global.currLevel = 1;
    global.darkLevel = global.snakePit = false;
    global.messageTimer = 0;
    global.mini1 = global.mini2 = global.mini3 = 0;
    global.hasLeapkins = false;
    global.arrows = 0;
}

void setOutTrophies(const Medals& medals) {
    for (const Ledge& ledge : LEDGES) {
        const Medal medal = medals.*ledge.medal;
        // Any medal earns a trophy, but the door takes gold, the same test by which drawChallenges
        // decides between the description and "LOCKED."
        if (medal != Medal::None) spawn<oTrophy>(ledge.trophy).show(medal);
        if (medal == Medal::Gold) spawn(*ledge.door, ledge.doorway().x, ledge.doorway().y);
    }
}

// Puts the player in the doorway of the challenge he left; a scoresStart of 0 leaves him where the
// room put him. A 2 picks the second ledge, whose doorway is {64, 80}, and stands him at (72, 88).
// A number past the table makes at() throw.
void returnPlayerFromChallenge() {
    oPlayer1* player = thePlayer();
    if (!player || global.scoresStart == 0) return;
    const Point door = LEDGES.at(global.scoresStart - 1).doorway();
    player->x = door.x + 8;
    player->y = door.y + 8;
}

void markNewRecords() {
    // The flags must follow the order of the lines in drawRecords, at 48, 64, 80 and 96. The row
    // advances for an unbeaten record too, so that each mark stays beside its own line.
    for (int y = 48; const bool beaten : {global.newMoney, global.newKills, global.newSaves, global.newTime}) {
        if (beaten) spawn<oNew>(272, y);
        y += CELL;
    }
}

void showMarks(bool shown) {
    for (oNew& mark : all<oNew>()) mark.visible = shown;
}

void writeHeading(std::string_view text, double y) {
    drawText(text, TextSize::Small, YELLOW, BOARD_X, y);
}

void writeLine(std::string_view text, double y) {
    drawText(text, TextSize::Small, WHITE, BOARD_X, y);
}

void writeFigure(const std::string& label, int figure, double y) {
    writeLine(label + std::to_string(figure), y);
}

void warnOfReset() {
    const auto* button = first<oButtonHighscore>();
    const auto* block = nearest<oPushBlock>(160, 240);
    // The warning waits until the block is to the right of x = 160, and goes again once the button
    // is down.
    if (!button || button->pushed || !block || block->x <= 160) return;
    drawTextHCentered(tr("THIS WILL CLEAR EVERYTHING!"), TextSize::Small, YELLOW, -global.room_offset, 216);
}

}  // namespace

DEFINE_KIND(oHighscores, Instance).depth(Depth::FOREMOST);
DEFINE_KIND(oNew, Instance).picture(sNew).depth(Depth::FOREMOST);
DEFINE_KIND(oButtonHighscore, Instance).picture(sButton).depth(Depth::LADDER);

void oHighscores::create() {
    forgetLastRun();
    records = readRecords();
    medals = medalsFor(records);
    setOutTrophies(medals);
    returnPlayerFromChallenge();
    markNewRecords();
}

void oHighscores::roomStart() {
    loadLocalizedSprites();
}

void oHighscores::step() {
    if (!countDown(global.shake)) {
        // Runs in every step without a shake, so that the view does not stay at the offset of the
        // last jolt.
        view().y = 0;
        return;
    }
    // The view jumps in every second step and holds its offset in between.
    if (shakeToggle) view().y = rand(1, 8);
    shakeToggle = !shakeToggle;
}

void oHighscores::draw() {
    const oPlayer1* player = thePlayer();
    if (player && player->y < FOOT_OF_LEDGES) {
        drawChallenges(player->y);
        // The ladder passes the lowest ledge, so that is where the marks go.
        if (&ledgeAt(player->y) == &LEDGES.back()) showMarks(false);
    } else {
        drawRecords();
        showMarks(true);
        warnOfReset();
    }
}

void oHighscores::drawChallenges(double playerY) const {
    writeHeading(tr("SECRET CHALLENGES"), 32);
    writeFigure(tr("SUN:   "), records.sun, 48);
    writeFigure(tr("MOON:  "), records.moon, 60);
    writeFigure(tr("STARS: "), records.stars, 72);

    const Ledge& ledge = ledgeAt(playerY);
    writeHeading(tr(ledge.name), 96);
    if (medals.*ledge.medal != Medal::Gold) {
        writeLine(tr("LOCKED."), 112);
        return;
    }
    // Four lines at a height of 12 end at 148, where 16 would bring the last one down to 160.
    // Three lines at 16 end at 144.
    for (int y = 112; const std::string_view line : ledge.description) {
        writeLine(tr(line), y);
        y += ledge.lineHeight;
    }
}

void oHighscores::drawRecords() const {
    writeHeading(tr("TOP DEFILERS"), 32);
    writeFigure(tr("MONEY:  "), records.money, 48);
    writeFigure(tr("KILLS:  "), records.kills, 64);
    writeFigure(tr("SAVES:  "), records.saves, 80);
    // Without a win there is no finishing time to show.
    if (records.wins > 0) writeLine(tr("TIME:  ") + formatClock(records.time), 96);

    writeHeading(tr("STATISTICS"), 114);
    writeFigure(tr("PLAYS:  "), records.plays, 128);
    writeFigure(tr("DEATHS: "), records.deaths, 140);
    writeFigure(tr("WINS:   "), records.wins, 152);
}

void oHighscores::takeAwayTrophies() {
    // The board draws from this copy, so clearing it keeps the text in step with the vanished
    // doors. The stored records are untouched until wipeRecords.
    medals = {};
    destroyAll<oTrophy>();
    for (const Ledge& ledge : LEDGES) {
        if (Instance* door = query::first(*ledge.door)) door->destroy();
    }
}

void oHighscores::wipeRecords() {
    scrResetHighscores();
    // Read again at once, because drawRecords shows this copy and not the stored records.
    records = readRecords();
    global.shake = 60;
    playSound(sndThump);
}

void oButtonHighscore::step() {
    const bool wasPushed = pushed;
    pushed = findIn<oSolid>(x + 2, y + 11, x + 13, y + 15) != nullptr;
    picture = pushed ? sButtonPushed : sButton;
    auto* board = first<oHighscores>();
    // Lifting the block before the countdown ends stops it here, and the records survive. The next
    // push starts again from 20.
    if (!pushed || !board) return;

    if (!wasPushed) {
        counter = 20;
        playSound(sndClick);
        board->takeAwayTrophies();
    }
    // The count passes 1 once for each push, so a block left on the button wipes the records a
    // single time.
    if (countDown(counter) && counter == 1) board->wipeRecords();
}

}  // namespace umberlok
