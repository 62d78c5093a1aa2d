#pragma once

#include "world/effects/particles.h"

namespace umberlok {

class oDamsel;
class oEnemy;

// Homes in through walls, and hurts on every frame whatever it passes through.
class PsychicWave : public Body {
public:
    void create() override { animationSpeed = 0.25; }
    void leftRoom() override { destroy(); }
    void animationEnd() override { destroy(); }

    virtual void hitDamsel(oDamsel& damsel);
    void hitCreature(oEnemy& creature);

protected:
    void aimAt(double targetX, double targetY) { dir = pointDirection(x, y, targetX, targetY); }
    void drift();

    double dir = 0;
};

// The alien boss's, which goes for the player. The player's own step looks for it.
class oPsychicWave : public PsychicWave {
public:
    void step() override;
    void hitDamsel(oDamsel& damsel) override;
};

// The sceptre's, which goes for the nearest creature or damsel once it is clear of the player.
class oPsychicWaveP : public PsychicWave {
public:
    void step() override;

private:
    const Instance* nearestVictim() const;

    int counter = 5;
};

// Sparks drawn in by the alien boss as it gathers a wave.
class oPsychicCreate : public Wisp {
public:
    void create() override;
};

// The same for the final boss.
class oPsychicCreate2 : public Wisp {
public:
    void create() override;
};

// Sparks that fall from the sceptre.
class oPsychicCreateP : public Wisp {
public:
    void create() override { animationSpeed = 0.2; }
    void step() override;
};

// Lobbed by the final boss. It hatches a small creature where it lands.
class oYellowBall : public Body {
public:
    enum Alarm { LEAVES_TRAIL };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
    void leftRoom() override { destroy(); }

private:
    void hatch();
};

class oYellowTrail : public Wisp {};

}  // namespace umberlok
