#pragma once

#include "creatures/wanderer.h"

namespace umberlok {

// A walker's pictures, all facing left.
struct Poses {
    Picture standing;
    Picture running;
    Picture throwing;  // none: its touch hurts the player instead
    Picture dazed;
    Picture flung;  // before its first landing, as is the next
    Picture dropping;
    Picture bouncing;  // after it, as is the next
    Picture falling;
    Picture corpse;
    Picture carried;
    Picture carriedDead;
};

// A wanderer that is knocked out by a blow, tumbles, can be carried and thrown, and leaves a body when it dies.
// A kind gives its poses, what it does while awake and how its death is counted; the defaults are the caveman's.
class Walker : public Wanderer {
public:
    enum Temper { ATTACK = 2, THROW };

    void create() override;
    void step() override;
    void animationEnd() override;

    void touchPlayer(oPlayer1& player) override;
    void takeFrontHit(oWhip& hit) override;
    void takeBackHit(oWhipPre& hit) override;

protected:
    static constexpr double REACH = 8;  // of its touch, to either side of its middle
    static constexpr double HEAD_HEIGHT = 5;

    virtual const Poses& poses() const = 0;

    // The parts of the step, in order.
    virtual void fall();       // moves, takes gravity and refreshes the contacts
    virtual void beCrushed();  // destroys it
    virtual void act() {}      // by its state, while it is neither stunned nor dead
    virtual void lieStunned();
    virtual void lieDead();
    virtual void tumble();  // while it is either
    virtual void choosePicture();

    virtual Picture stunnedPicture() const;
    virtual void die() {}             // once, however often the body comes to rest
    virtual void payForCrushing() {}  // after the blood and the cry, before it is gone
    virtual bool corpseIsMoving() const { return xVel != 0 || yVel != 0; }
    virtual int stateOnRecovering() const { return IDLE; }  // from a stun or a throw
    virtual void takeBlow(const MeleeHit& hit);             // from the front or the back
    virtual void loseToStomp(oPlayer1& player);

    void rest();    // idles, and hops at a wall beside its head
    void charge();  // runs from wall to wall
    void bleedOnFirstLanding();
    bool stunIsOver();  // counts the stun down, but only on the ground or in the hand
    void beStomped(oPlayer1& player);
    void knockOut(bool toTheRight);
    void nudge(bool toTheRight);

    bool bounced = false;  // it has landed since it was stunned
    int dropsOnLanding = 1;

private:
    bool isCrushed() const;
    void maul(oPlayer1& player) const;
    void hurl(oPlayer1& player);
};

}  // namespace umberlok
