/*
 * Carries the ending from the temple to the volcano. When the double reaches the chest, oEnd works
 * through its alarms: the chest throws out the treasure, the floor smokes, lava appears and, 200
 * frames after the arrival, begins to rise. It lifts slab, double and treasure, and once above the
 * room it leads to rEnd2. There oEnd2 hurls two silhouettes and a run of flames from the volcano.
 * The treasure's fall out of the room leads to rEnd3, as does a skip in either scene.
 */
#include "frontend/scenes/escape.h"

#include "core/common.h"
#include "frontend/scenes/doubles.h"
#include "pictures/scenes.h"
#include "world/effects/particles.h"

namespace umberlok {
namespace {

constexpr int UNSKIPPABLE_FRAMES = 50;
constexpr double FASTEST = 6;
constexpr Point CRATER{240, 132};

}  // namespace

DEFINE_KIND(oEnd, Cutscene);
DEFINE_KIND(oBigChest, Instance).picture(sBigChest).depth(Depth::CREATURE);
DEFINE_KIND(oBigTreasure, Body).picture(sBigTreasure).depth(Depth::BEHIND_PLAYER);
DEFINE_KIND(oEndPlat, oSolid).picture(sEndPlat).fixed(false);
DEFINE_KIND(oLavaSpray, Body).picture(sLavaSpray).depth(Depth::BURIED);

DEFINE_KIND(oEnd2, Cutscene);
DEFINE_KIND(Ejected, Body).depth(Depth::PLAYER);
DEFINE_KIND(oPlayerSil, Ejected).picture(sPlayerSil);
DEFINE_KIND(oTreasureSil, oPlayerSil).picture(sTreasureSil);
DEFINE_KIND(oVolcanoFlame, Ejected).picture(sVolcanoFlame);

void oEnd::create() {
    // Finds just the walkers that exist by now, so they have to be in the room before this
    // controller is created.
    for (oPDummy& walker : all<oPDummy>()) {
        walker.status = oPDummy::END;
        walker.fastenBallIfPunished();
    }
    stopAllMusic();
}

void oEnd::onAlarm(int which) {
    switch (which) {
        case CHEST_OPENS:
            for (oBigChest& chest : all<oBigChest>()) chest.open();
            alarm[FLOOR_SMOKES] = 20;
            break;
        case FLOOR_SMOKES:
            smoking = true;
            alarm[LAVA_APPEARS] = 50;
            break;
        case LAVA_APPEARS:
            for (const oEndPlat& slab : all<oEndPlat>()) spawn<oLavaSpray>(slab.x, slab.y + 30);
            // The scene is over long before this has counted down, so roomEnd puts it back to 0
            // for the next room.
            global.shake = 9999;
            alarm[LAVA_RISES] = 10;
            break;
        default:
            for (oLavaSpray& lava : all<oLavaSpray>()) lava.yAcc = -0.1;
    }
}

void oEnd::step() {
    // The timer is raised before the test, so presses in the first 50 frames are ignored.
    if (++timer > UNSKIPPABLE_FRAMES && skipPressed()) leaveFor(rEnd3);
    if (const auto* slab = first<oEndPlat>(); slab && smoking) spawn<oBurn>(slab->x + rand(0, slab->width()), 224);
    moveView();
}

void oEnd::moveView() {
    // countDown stands first so that it runs whatever the toggle says. While the shaking lasts the
    // toggle flips, and shifted frames alternate with level ones.
    shakeToggle = countDown(global.shake) && !shakeToggle;
    view().y = shakeToggle ? rand(1, 8) : 0;
    if (view().x < room().width - 320) ++view().x;
}

void oEnd::roomEnd() {
    global.shake = 0;
}

void oBigChest::open() {
    picture = sBigChestOpen;
    auto& treasure = spawn<oBigTreasure>(x, y);
    treasure.xVel = -3;
    treasure.yVel = -4;
    playSound(sndClick);
}

void oBigTreasure::create() {
    type = "Big Treasure";
    setCollisionBounds(0, 0, 32, 32);
}

void oBigTreasure::step() {
    x += xVel;
    y += yVel;
    // The speed can end slightly above the limit: from -4, in steps of 0.6, it passes 5.6 and
    // stops at 6.2.
    if (yVel < FASTEST) yVel += myGrav;
    if (yVel < 0 && isCollisionTop(1)) yVel *= -0.8;
    if (isCollisionLeft(1) || isCollisionRight(1)) xVel *= -0.5;
    if (isCollisionBottom(1)) meetFloor();
    if (isCollisionBottom(0) && std::abs(yVel) < 1) {
        --y;
        yVel = 0;
    }
    // At rest, gravity adds 0.6 and meetFloor takes it away again within the same step, so this
    // stays true.
    landed = yVel == 0;
}

void oBigTreasure::meetFloor() {
    if (yVel > 5) {
        kickUpDust(x + 16, y + 30);
        playSound(sndThump);
    }
    // Half the speed goes into the bounce: 6.2 down becomes 3.1 up. A speed of 1 or less ends the
    // bouncing.
    yVel = yVel > 1 ? -0.5 * yVel : 0;
    xVel = approximatelyZero(xVel) ? 0 : 0.3 * xVel;
}

void oLavaSpray::onAlarm(int /*which*/) {
    goToRoom(rEnd2);
}

void oLavaSpray::step() {
    y += yVel;
    if (yVel > -FASTEST) yVel += yAcc;
    if (auto* slab = findAt<oEndPlat>(x, y - 1)) lift(*slab);
    // Without spent, the alarm would be set anew in each frame up here and would not ring.
    if (y < -CELL && !spent) {
        spent = true;
        yVel = yAcc = 0;
        alarm[SCENE_ENDS] = 40;
    }
    if (!SS_IsSoundPlaying(sndFlame)) playSound(sndFlame);
}

void oLavaSpray::lift(oEndPlat& slab) const {
    slab.yVel = yVel;
    for (oPDummy& rider : all<oPDummy>()) rider.yVel = yVel;
    for (oBigTreasure& treasure : all<oBigTreasure>()) {
        // Has to be renewed while the lava pushes, because meetFloor stops the treasure when it
        // touches the slab. Its gravity is switched off so as not to pull against the lift.
        treasure.yVel = yVel;
        treasure.myGrav = 0;
    }
}

void oEnd2::create() {
    alarm[PLAYER_FLIES] = 50;
    alarm[TREASURE_FLIES] = 80;
    alarm[FLAME_FLIES] = 10;
}

void oEnd2::onAlarm(int which) {
    if (which == PLAYER_FLIES) {
        spawn<oPlayerSil>(CRATER);
    } else if (which == TREASURE_FLIES) {
        // Shares the player's throw, so it follows the same arc 30 frames later.
        spawn<oTreasureSil>(CRATER);
    } else {
        spawn<oVolcanoFlame>({224.0 + rand(0, 48), 144.0 + rand(0, 8)});
        alarm[FLAME_FLIES] = rand(10, 20);
    }
}

void oEnd2::step() {
    if (skipPressed()) leaveFor(rEnd3);
}

void Ejected::step() {
    x += xVel;
    y += yVel;
    if (yVel < FASTEST) yVel += grav;
}

void oPlayerSil::create() {
    animationSpeed = 0.5;
    xVel = -6;
    yVel = -8;
}

void oPlayerSil::step() {
    Ejected::step();
    // The push to the left dies away over about 60 frames.
    if (xVel < 0) xVel += 0.1;
}

void oTreasureSil::step() {
    oPlayerSil::step();
    // No press led here, so there is none to forget and leaveFor is not needed.
    if (y > room().height) goToRoom(rEnd3);
}

void oVolcanoFlame::create() {
    animationSpeed = 0.3;
    xVel = random(4);
    // The difference of two draws makes small sideways speeds likelier than the extremes, to
    // either side.
    xVel -= random(4);
    yVel = -1 - random(2);
    grav = rand(1, 6) * 0.1;
}

}  // namespace umberlok
