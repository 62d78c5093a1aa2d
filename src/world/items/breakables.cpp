#include "world/items/breakables.h"

#include "core/common.h"
#include "creatures/cave/snake.h"
#include "creatures/cave/spider.h"
#include "creatures/impact.h"
#include "pictures/items.h"
#include "world/effects/particles.h"
#include "world/effects/shots.h"
#include "world/items/melee.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr double FLOOR_TOLERANCE = 3;
constexpr double TOP_FALLING_SPEED = 6;

}  // namespace

DEFINE_KIND(Breakable, oItem).meets(&Breakable::takeBullet);
DEFINE_KIND(oJar, Breakable).picture(sJar).meets(&oJar::takeWhip);
DEFINE_KIND(oSkull, Breakable).picture(sSkull);

void Breakable::step() {
    bool breaks = false;
    if (held) {
        colLeft = colRight = colTop = colBot = false;
        followHand();
    } else {
        breaks = tumble();
    }
    if (!destroyed() && (hitsSomeone() || breaks)) destroy();
}

bool Breakable::tumble() {
    move();
    if (yVel < TOP_FALLING_SPEED) yVel += myGrav;
    probeContacts();

    bool breaks = breaksWhenBuried && solidAt(x, y);
    if (colTop && yVel < 0) {
        breaks |= -yVel > ceilingTolerance;
        yVel *= -0.8;
    }
    if (colLeft || colRight) {
        breaks |= std::abs(xVel) > wallTolerance;
        xVel *= -0.5;
    }
    if (colBot) {
        breaks |= yVel > FLOOR_TOLERANCE;
        yVel = yVel > 1 ? -yVel * bounceFactor : 0;
        slide();
    }
    meetWalls();
    if (colLeft || colRight) yVel = 0;
    if (std::abs(yVel) < 1 && isCollisionBottom(0)) {
        --y;
        yVel = 0;
    }
    depth = Depth::TERRAIN;
    sinkInLava();
    return breaks;
}

// It breaks even on those whom it cannot hurt.
bool Breakable::hitsSomeone() {
    if (!isFasterThan(HARMFUL_SPEED)) return false;
    const Impact onCreature = strikeCreature(*this, Missile::Breakable);
    const Impact onDamsel = strikeDamsel(*this, Missile::Breakable);
    return onCreature != Impact::Missed || onDamsel != Impact::Missed;
}

void Breakable::onDestroy() {
    oItem::onDestroy();
    if (!breakPieces) return;
    playSound(sndBreak);
    spawn<oSmokePuff>(x, y);
    fallApart();
}

void Breakable::takeBlast(Point /*centre*/) {
    destroy();
}

void Breakable::takeBullet(oBullet& /*bullet*/) {
    destroy();
}

// Away from whatever it broke on.
void Breakable::fling(Body& piece) const {
    if (colLeft || colRight) {
        piece.xVel = (colLeft ? 1 : -1) * rand(1, 3);
    } else {
        piece.xVel = randSpread(1, 3);
    }
    piece.yVel = (colTop ? 1 : -1) * rand(0, 3);
}

void oJar::create() {
    Breakable::create();
    type = "Jar";
    breaksWhenBuried = true;
}

void oJar::takeWhip(oWhip& /*whip*/) {
    destroy();
}

void oJar::fallApart() {
    for (int i = 0; i < 3; ++i) fling(spawn<oRubbleSmall>(x - 2, y - 2));
    releaseContents();
}

void oJar::releaseContents() const {
    if (oneIn(3)) {
        spawn<oGoldChunk>(x, y);
    } else if (oneIn(6)) {
        spawn<oGoldNugget>(x, y);
    } else if (oneIn(12)) {
        spawn<oEmeraldBig>(x, y);
    } else if (oneIn(12)) {
        spawn<oSapphireBig>(x, y);
    } else if (oneIn(12)) {
        spawn<oRubyBig>(x, y);
    } else if (oneIn(6)) {
        spawn<oSpider>(x - 8, y - 8);
    } else if (oneIn(12)) {
        const int awayFromWall = colLeft ? 8 : colRight ? -8 : 0;
        spawn<oSnake>(x - 8 + awayFromWall, y - 8);
    }
}

void oSkull::create() {
    Breakable::create();
    type = "Skull";
    wallTolerance = 2;
    ceilingTolerance = 0;
}

void oSkull::fallApart() {
    for (int bones = rand(1, 2); bones > 0; --bones) fling(spawn<oBone>(x - 2, y - 2));
}

oSkull& scatterSkeleton(double x, double y) {
    for (int i = 0; i < 3; ++i) spawn<oBone>(x, y);
    auto& skull = spawn<oSkull>(x, y);
    skull.yVel = -rand(1, 3);
    skull.xVel = randSpread(3);
    return skull;
}

}  // namespace umberlok
