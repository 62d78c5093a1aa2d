#pragma once

#include "creatures/enemy.h"
#include "engine/sound.h"

namespace umberlok {

// Rests, wakes when the player comes near, hops that way, lands and rests again. It hops as a frog does, unless its
// kind has other ways.
class Hopper : public oEnemy {
public:
    enum State { IDLE, BOUNCE, RECOVER };

    void create() override;
    void step() override;

protected:
    static constexpr double WAKING_RANGE = 64;

    virtual bool wakes(bool rested) const;
    virtual void hop();
    virtual int restTime() const;
    virtual void die() {}

    void leap(double xSpeed, double upSpeed);

    Picture sitting;
    Picture airborne;
    Sound call;

private:
    void act(bool onGround);
};

}  // namespace umberlok
