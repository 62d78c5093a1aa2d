#pragma once

#include "core/facing.h"
#include "core/physics/body.h"
#include "core/statistics.h"
#include "world/effects/particles.h"

namespace umberlok {

class oDamsel;
class oEnemy;
class oPlayer1;

// Flies straight at the speed that its shooter gives it, and is spent on the first thing that it hits.
class Shot : public Body {
public:
    void step() override;
    void leftRoom() override { destroy(); }

    void hitDamsel(oDamsel& damsel);
    void hitWall(const oSolid& wall);
    void hitPlayer(oPlayer1& player);  // invincible or not
    virtual void hitCreature(oEnemy& creature) = 0;

protected:
    Shot(int harm, DeathBy::Creature shooter) : damage(harm), deathRow(shooter) {}

    void wound(oEnemy& creature, bool massive);

private:
    int damage;
    DeathBy::Creature deathRow;
};

class oBullet : public Shot {
public:
    oBullet() : Shot(4, DeathBy::Shopkeeper) {}

    void hitCreature(oEnemy& creature) override;

    bool safe = false;  // a shopkeeper's, which passes through creatures
};

// Spat by the tomb lord.
class oFly : public Shot {
public:
    oFly() : Shot(2, DeathBy::TombLord) {}

    void create() override;
    void step() override;
    void hitCreature(oEnemy& creature) override;
};

// Dropped by a UFO. It falls in pulses and breaks the block that it lands on. The player's own step looks for it.
class oLaser : public Body {
public:
    enum Alarm { LEAVES_TRAIL };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
    void leftRoom() override { destroy(); }

    void hitDamsel(oDamsel& damsel);
    void hitWall(oSolid& wall);
    void hitCreature(oEnemy& creature);
    void burst();
};

class oLaserTrail : public Wisp {};

class oLaserExplode : public Wisp {
public:
    void create() override;
};

// The flash at a gun's mouth.
class oShotgunBlastLeft : public Wisp {
public:
    void create() override { animationSpeed = 0.8; }
};

class oShotgunBlastRight : public Wisp {
public:
    void create() override { animationSpeed = 0.8; }
};

void flashMuzzle(Point at, Facing facing);

// A gun's shot takes on some of the shooter's speed, but is never slow.
double muzzleSpeed(Facing facing, double shooterSpeed);

// A shotgun's load. Pellets that are `safe` pass through creatures.
void firePellets(Point from, Facing facing, double shooterSpeed, bool safe);

// What a laser or a psychic wave does to its victim. Each tells whether it could be hurt.
bool zap(oEnemy& creature);
bool zap(oDamsel& damsel);

}  // namespace umberlok
