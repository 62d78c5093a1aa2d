/*
 * Works out what happens when something in flight hits a creature or a damsel. The caller passes
 * the moving thing and its kind of missile; the strike functions find whom it reaches, spare some,
 * pass on speed, and answer Missed, Spared or Struck. For creatures, react() looks up type and
 * missile in a table and calls the matching reaction, or wound() if there is none. Several
 * reactions read marks on the target, such as status, whipped or picture, to keep one blow from
 * landing again and again.
 */
#include "creatures/impact.h"

#include "core/common.h"
#include "creatures/damsel.h"
#include "creatures/enemy.h"
#include "creatures/ice/alien.h"
#include "creatures/shop/shop_rules.h"
#include "creatures/shop/shopkeeper.h"
#include "creatures/temple/magma.h"
#include "pictures/creatures.h"
#include "world/effects/explosion.h"
#include "world/effects/particles.h"
#include "world/items/arrow.h"

namespace umberlok {
namespace {

constexpr int DAMSEL_STUN_FRAMES = 120;
constexpr int DAMSEL_RESPITE_FRAMES = 10;
constexpr int STAKE_DAMAGE = 3;
constexpr double PUSH_KEPT = 0.3;

// Sets of missiles.
constexpr unsigned only(Missile missile) {
    // One bit for each missile, by its place in the enum: TossedBody 1, Item 2, Die 4, Breakable
    // 8. BODIES_AND_ITEMS is thus 3, UNBREAKABLE 7 and ANY 15, and a new missile belongs to none
    // of them until it is added.
    return 1U << static_cast<unsigned>(missile);
}
constexpr unsigned BODIES_AND_ITEMS = only(Missile::TossedBody) | only(Missile::Item);
constexpr unsigned UNBREAKABLE = BODIES_AND_ITEMS | only(Missile::Die);
constexpr unsigned ANY = UNBREAKABLE | only(Missile::Breakable);

// Dice, jars and skulls draw blood even from what has none, and however much is flying about already.
bool isCrude(Missile missile) {
    return missile == Missile::Die || missile == Missile::Breakable;
}

void shedBlood(const oEnemy& target, Missile missile, Point offset) {
    if (isCrude(missile)) {
        spawn<oBlood>(target.x + offset.x, target.y + offset.y);
    } else {
        target.bleed(target.x + offset.x, target.y + offset.y, 1);
    }
}

void wound(oEnemy& target, Missile missile, Point bloodOffset) {
    shedBlood(target, missile, bloodOffset);
    --target.hp;
    playSound(sndHit);
}

// Anything but another body knocks even a corpse up again.
bool canBeStunned(const oEnemy& target, Missile missile) {
    return missile == Missile::TossedBody ? !target.isDown() : target.status != oEnemy::STUNNED;
}

void knockOut(oEnemy& target, Missile missile) {
    // A breakable thing stuns but costs no life.
    if (missile != Missile::Breakable) --target.hp;
    target.stun();
    playSound(sndHit);
}

void stunWalker(oEnemy& target, Missile missile) {
    if (!canBeStunned(target, missile)) return;
    shedBlood(target, missile, isCrude(missile) ? Point{0, 0} : Point{8, 8});
    knockOut(target, missile);
}

void stunPlant(oEnemy& target, Missile missile) {
    if (!canBeStunned(target, missile)) return;
    if (missile != Missile::Breakable) spawn<oLeaf>({target.x + rand(0, 16), target.y - 8 + rand(0, 16)});
    knockOut(target, missile);
}

void provokeKeeper(oEnemy& target, Missile missile) {
    if (target.isDown()) return;
    wound(target, missile, {0, 0});
    target.yVel = -6;
    target.status = oShopkeeper::ATTACK;
}

// The numbers are template arguments so that each use fits the table's plain function pointer. A
// nonzero whipped shuts out further blows: a hit sets it to 10 for the Giant Spider and to 20 for
// the Tomb Lord.
template <int BloodHeight, int RespiteFrames>
void woundGiant(oEnemy& target, Missile missile) {
    if (target.whipped != 0) return;
    wound(target, missile, {16, BloodHeight});
    target.whipped = RespiteFrames;
}

void woundAlienBoss(oEnemy& target, Missile missile) {
    // The hurt picture serves as the respite: until oAlienBoss::animationEnd() puts the usual one
    // back, further missiles do nothing.
    if (target.status == oEnemy::DEAD || target.picture == sAlienBossHurt) return;
    wound(target, missile, {8, 8});
    target.picture = sAlienBossHurt;
    target.animationSpeed = 0.8;
}

void shootDown(oEnemy& target, Missile /*missile*/) {
    // This death goes round hp, so it does not take the path in oUFO::step() that leaves a falling
    // wreck. destroy() stays last, after the position has been used.
    spawn<oExplosion>(target.x + 8, target.y + 8);
    if (oneIn(3)) spawn<oAlienEject>(target.x + 8, target.y + 8);
    recordKill(KillOf::Ufo, global.ufos);
    target.destroy();
}

struct Reaction {
    // Must match the text that the creature's create() puts in its type; a misspelt one still
    // compiles and leaves that creature with a plain wound.
    std::string_view type;
    unsigned missiles;
    void (*apply)(oEnemy& target, Missile missile);
};

// Whoever has no row for a missile just loses a life.
// clang-format off
constexpr Reaction REACTIONS[] = {
    {"Caveman",      ANY,                      stunWalker},
    {"Yeti",         ANY,                      stunWalker},
    {"Hawkman",      ANY,                      stunWalker},
    {"ManTrap",      ANY,                      stunPlant},
    {"Vampire",      BODIES_AND_ITEMS,         stunWalker},
    {"Shopkeeper",   only(Missile::Breakable), stunWalker},
    {"Shopkeeper",   UNBREAKABLE,              provokeKeeper},
    {"Giant Spider", UNBREAKABLE,              woundGiant<24, 10>},
    {"Tomb Lord",    BODIES_AND_ITEMS,         woundGiant<16, 20>},
    {"Alien Boss",   UNBREAKABLE,              woundAlienBoss},
    {"UFO",          BODIES_AND_ITEMS,         shootDown},
};
// clang-format on

void react(oEnemy& target, Missile missile) {
    for (const Reaction& reaction : REACTIONS) {
        // The first fitting row wins. A Breakable (8) fits the Shopkeeper's first row, as 8 & 8 is
        // not 0; an Item (2) gives 8 & 2 = 0 there and goes on to the next, where 7 & 2 = 2. A Die
        // (4) finds no row for a Vampire, as 3 & 4 = 0, and just wounds.
        if (reaction.type != target.type || (reaction.missiles & only(missile)) == 0) continue;
        reaction.apply(target, missile);
        return;
    }
    wound(target, missile, {8, 8});
}

template <class T>
T* findInReach(const Carryable& source, Missile missile) {
    // A tossed body reaches over a cell from its origin, anything else a few pixels around its
    // own: 3 if breakable, otherwise 2.
    if (missile == Missile::TossedBody) return findIn<T>(source.x, source.y, source.x + CELL, source.y + CELL, &source);
    return findAround<T>(source.x, source.y, missile == Missile::Breakable ? 3 : 2, &source);
}

bool isSpared(const oDamsel& damsel, const Carryable& source, Missile missile) {
    if (damsel.invincible) return true;
    // The order counts: a breakable thing strikes even a dead damsel, so it must be let through
    // before the DEAD test.
    if (missile == Missile::Breakable) return false;
    if (damsel.status == oDamsel::DEAD) return true;
    // Dice set no respite in hit, so it is THROWN that stops a die from striking over and over.
    if (missile == Missile::Die) return damsel.status == oDamsel::THROWN;
    return damsel.hit != 0 || (damsel.held && source.safe);
}

}  // namespace

Impact strikeCreature(Carryable& source, Missile missile) {
    auto* touched = findInReach<oEnemy>(source, missile);
    if (!touched) return Impact::Missed;

    // In a crowd the nearest creature takes the blow, which need not be the one that was touched.
    const bool isBody = missile == Missile::TossedBody;
    // The nearest cannot be null here, since touched proves that there is at least one.
    oEnemy& target = isBody ? *touched : *nearest<oEnemy>(source.x, source.y);
    if (target.invincible || (target.is<oMagmaMan>() && missile != Missile::Breakable)) return Impact::Spared;

    if (!isBody) {
        // Speed is set before react(), which may destroy the target. An item at speed 10 leaves it
        // moving at 3; a tossed body hands on its full speed, but not to a creature already down.
        target.xVel = source.xVel * PUSH_KEPT;
    } else if (!target.isDown()) {
        target.xVel = source.xVel;
    }
    // Must come before react(), which stuns. An arrow as an Item takes 3 here and 1 more in
    // knockOut(), 4 in all.
    if (source.is<oArrow>() && target.type == "Vampire" && target.status != oEnemy::STUNNED) target.hp -= STAKE_DAMAGE;
    react(target, missile);
    return Impact::Struck;
}

Impact strikeDamsel(Carryable& source, Missile missile) {
    auto* touched = findInReach<oDamsel>(source, missile);
    if (!touched) return Impact::Missed;
    oDamsel& damsel = isCrude(missile) ? *nearest<oDamsel>(source.x, source.y) : *touched;
    if (isSpared(damsel, source, missile)) return Impact::Spared;

    damsel.leaveHand();
    --damsel.hp;
    damsel.status = oDamsel::THROWN;
    damsel.counter = DAMSEL_STUN_FRAMES;
    damsel.xVel = source.xVel * PUSH_KEPT;
    damsel.yVel = -6;
    if (missile != Missile::Breakable) playSound(sndHit);
    if (isCrude(missile)) {
        spawn<oBlood>(source.x, source.y);
    } else {
        damsel.bleed(damsel.x, damsel.y, 1);
        // Only bodies and items grant this respite, and only they can anger the shopkeeper.
        damsel.hit = DAMSEL_RESPITE_FRAMES;
        if (damsel.forSale) scrShopkeeperAnger(source, Offence::HarmToDamsel);
    }
    return Impact::Struck;
}

}  // namespace umberlok
