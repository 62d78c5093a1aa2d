#include "frontend/scenes/title.h"

#include <span>

#include "core/common.h"
#include "core/input/gamepad.h"
#include "core/player/look.h"
#include "core/player/player.h"
#include "frontend/records.h"
#include "frontend/scenes/cutscene.h"
#include "frontend/scenes/signs.h"
#include "frontend/scenes/trophies.h"
#include "frontend/scenes/tunnel_man.h"
#include "frontend/settings.h"
#include "frontend/text.h"
#include "pictures/player.h"
#include "world/doors.h"
#include "world/items/carried.h"
#include "world/terrain/blocks.h"
#include "world/terrain/climbing.h"

namespace umberlok {
namespace {

constexpr double ROPE_X = 600;
constexpr double STANDING_Y = 184;
constexpr double CAMERA_SPEED = 8;
constexpr int FRAMES_BEFORE_CREDITS = 10;

constexpr Point PASSAGE_TO_HOUSE[] = {{304, 112}, {288, 112}, {272, 112}, {256, 128}, {256, 32}, {256, 48},
                                      {256, 64},  {256, 80},  {256, 96},  {256, 112}, {272, 48}, {272, 64},
                                      {272, 80},  {272, 96},  {288, 96},  {304, 96},  {320, 96}, {336, 96}};
constexpr Point TUTORIAL_ALCOVE[] = {{320, 160}, {336, 160}, {336, 176}};

// The view's place when it shows the hall.
double hallViewX() {
    return 320 - global.room_offset;
}

// Has to run before admitPlayer, which reads titleStart. Once the flag has been cleared, a
// titleStart still at FIRST_LAUNCH is turned into an entry by the rope, so the long arrival is not
// played again.
void noteFirstLaunch() {
    if (global.firstLaunch) {
        global.firstLaunch = false;
        configSave();
    } else if (global.titleStart == oTitle::FIRST_LAUNCH) {
        global.titleStart = oTitle::BY_THE_ROPE;
    }
}

void forgetLastRun() {
    global.lake = global.cemetary = false;
    global.keepScore = true;
    global.scoresStart = 0;
    global.customLevel = false;
    global.testLevel.clear();
    global.prevCustomLevel.clear();
    global.newMoney = global.newKills = global.newSaves = global.newTime = false;
}

// Plain bricks, which a bomb opens like any other: the house holds nothing until a shortcut is built.
void wallUp(std::span<const Point> cells) {
    for (const Point cell : cells) spawn<oBrick>(cell);
}

// The debts are paid in the order tunnel1, tunnel2, then tunnel1 again, because oTunnelMan reuses
// it for the third shortcut. Hence both nonzero means none is built, tunnel2 alone nonzero means
// one, tunnel1 alone nonzero means two, and both 0 means all three.
void buildShortcutHouse() {
    if (global.tunnel1 != 0 && global.tunnel2 != 0) {
        destroyAll<oBrickSmooth>();
        wallUp(PASSAGE_TO_HOUSE);
        return;
    }
    spawn<oLadderOrange>(352, 96);
    spawn<oLadderTop>(352, 112);
    for (int y = 128; y <= 176; y += CELL) spawn<oLadderOrange>(352, y);

    // With only the first shortcut built, the ladder is all that is added.
    if (global.tunnel2 != 0) return;
    spawn<oLevel9Sign>(128, 112);
    spawn<oXShortcut9>(144, 128);

    // At this point a nonzero tunnel1 is the debt on the third shortcut, not on the first.
    if (global.tunnel1 != 0) return;
    spawn<oLevel13Sign>(192, 112);
    spawn<oXShortcut13>(208, 128);
}

// Four gold records win the right to play as the tunnel man, who until then stands where his door will be.
void placeTunnelManOrHisDoor() {
    if (medalsFor(readRecords()).areAllGold()) {
        spawn<oMultiTrophy>(32, 112);
        spawn<oXChange2>(32, 128);
    } else {
        spawn<oTunnelMan>(40, 136).picture = sTunnelManRight;
    }
}

// A new player is shown the start door, which leads to the tutorial this once.
void guideNewPlayer() {
    // Whoever comes back from the tutorial is new no longer, and stands where the wall would be.
    if (global.titleStart == oTitle::FROM_TUTORIAL) global.firstTime = false;
    if (!global.firstTime) return;
    spawn<oHintHand>(384, 144);
    wallUp(TUTORIAL_ALCOVE);
    destroyAll<oTutorialSign>();
}

void placePlayer(double x, Facing facing) {
    spawn<oPlayer1>(x, STANDING_Y).facing = facing;
}

// After the menu has been used, the next entry is by the rope.
void noteMenuKeys() {
    if (!Cutscene::skipPressed()) return;
    // The create method has already read titleStart, so this changes the next visit and not the
    // current one.
    global.titleStart = oTitle::BY_THE_ROPE;
    forgetPadPress();
}

// The left edge of the hall is the border: a player at or beyond it pulls the view to 0, otherwise
// it returns to the hall. With a room_offset of 0 that is 320 pixels, or 40 frames at
// CAMERA_SPEED.
void slideViewToward(const oPlayer1& player) {
    if (player.x <= hallViewX()) {
        if (view().x > 0) view().x -= CAMERA_SPEED;
    } else if (view().x < hallViewX()) {
        view().x += CAMERA_SPEED;
    }
}

}  // namespace

DEFINE_KIND(oTitle, Instance).depth(Depth::OVERLAY);
DEFINE_KIND(oPDummy4, Climber).picture(sClimbUp3);
DEFINE_KIND(oPDummy5, Body).picture(sClimbUp2).depth(Depth::PLAYER);

void oTitle::create() {
    noteFirstLaunch();
    forgetLastRun();
    view().x = hallViewX();
    buildShortcutHouse();
    placeTunnelManOrHisDoor();
    guideNewPlayer();
    admitPlayer();
}

void oTitle::admitPlayer() {
    switch (global.titleStart) {
        // Returns without player, flare or music. The alarms bring flare and music, and oPDummy4
        // the player, so thePlayer() has to be checked for null until then.
        case FIRST_LAUNCH: alarm[DROP_FLARE] = 220; return;
        case FROM_SCORES: placePlayer(440, RIGHT); break;
        case FROM_TUTORIAL: placePlayer(344, RIGHT); break;
        default: placePlayer(ROPE_X, LEFT); break;
    }
    spawn<oFlare>(ROPE_X, 188);
    playMusic(musTitle);
}

void oTitle::roomStart() {
    loadLocalizedSprites();
}

void oTitle::onAlarm(int which) {
    if (which == DROP_FLARE) {
        spawn<oFlare>(ROPE_X, -8);
        playSound(sndIgnite);
        alarm[CLIMB_DOWN] = 50;
    } else {
        spawn<oPDummy4>(ROPE_X, -32);
        playMusic(musTitle);
    }
}

void oTitle::step() {
    noteMenuKeys();
    if (const oPlayer1* player = thePlayer()) slideViewToward(*player);
    // The counter moves only while fadeOut is set, and the test sees its old value, so the room
    // changes on the eleventh such step.
    if (fadeOut && darkness++ >= FRAMES_BEFORE_CREDITS) goToRoom(rCredits1);
}

void oTitle::draw() {
    const oPlayer1* player = thePlayer();
    // The view has to have finished its slide, or the greeting would show over the hall.
    if (!player || player->x >= 256 || view().x > 1) return;
    drawTextHCentered(tr("WELCOME TO THE SHORTCUT HOUSE!"), TextSize::Small, WHITE, 0, 224);
}

void oPDummy4::step() {
    constexpr double END_OF_ROPE = 160;
    y += yVel;
    // The lowest stretch is tested first, since a y past STANDING_Y is also past END_OF_ROPE. From
    // 160 the fall takes six steps of 4.2 to reach 185.2; placePlayer uses STANDING_Y, so the
    // overshoot is dropped.
    if (y >= STANDING_Y) {
        placePlayer(x, LEFT);
        destroy();
    } else if (y >= END_OF_ROPE) {
        picture = sFallLeft;
        yVel = 4.2;
    } else {
        yVel = 2;
        keepClimbingSound();
    }
}

void oPDummy5::create() {
    play(playerLook().climbRope, 0.6);
    yVel = -1;
}

void oPDummy5::step() {
    y += yVel;
    // This holds on every step above the top edge, which does no harm because it only sets the
    // flag again.
    if (auto* title = first<oTitle>(); title && y < -32) title->fadeOut = true;
}

}  // namespace umberlok
