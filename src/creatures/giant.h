#pragma once

#include <array>

#include "creatures/enemy.h"

namespace umberlok {

// A giant's pictures, by the way it faces.
struct GiantPoses {
    std::array<Picture, 2> standing;
    std::array<Picture, 2> walking;
    std::array<Picture, 2> turningAway;
    std::array<Picture, 2> attacking;
};

// A boss of two cells by two. It plods from wall to wall, turns on a player behind it, attacks one in front of it, and
// is never knocked out.
class Giant : public oEnemy {
public:
    enum State { IDLE, WALK, TURN, ATTACK };

    void create() override;
    void step() override;
    void draw() override { drawSelf(); }
    void animationEnd() override;

    void touchPlayer(oPlayer1& player) override;
    void takeFrontHit(oWhip& hit) override;

protected:
    virtual const GiantPoses& poses() const = 0;
    virtual void unleash() = 0;  // on every step at the height of its attack
    virtual void die() = 0;
    virtual void takeBlowToHead(const MeleeHit& hit) = 0;
    virtual void beStomped(oPlayer1& player) = 0;

    void dropBones(double top) const;

private:
    void act();
    void walk();
    void attack();

    int attackTimer = 0;
};

}  // namespace umberlok
