#pragma once

#include "creatures/walker.h"

namespace umberlok {

class oBlood;

// Charges on foot, leaps walls and gaps, and turns into a bat to reach a player above it. Blood heals it.
class oVampire : public Walker {
public:
    enum State { RECOVER = THROW + 1, BOUNCE, HANG, FLY };

    void create() override;
    void drink(oBlood& drop);

private:
    const Poses& poses() const override;
    bool hasStunnedState() const override { return true; }
    void fall() override;
    void beCrushed() override;
    void act() override;
    void choosePicture() override;
    Picture stunnedPicture() const override;
    void die() override;

    void watchForPlayer(bool turnsToFace);
    void attack();
    void comeDown();
    void hang();
    void fly();
    void riseToRoost(double speed);
    bool isPlayerWithin(double range) const;
};

}  // namespace umberlok
