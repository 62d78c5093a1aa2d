#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// A creature of one cell that ambles about on foot: it rests, picks a side, and walks until it tires or meets a ledge.
class Wanderer : public oEnemy {
public:
    enum Gait { IDLE, WALK };
    enum Alarm { FEELS_BLOWS_AGAIN };

    void create() override;
    void onAlarm(int which) override;

protected:
    // All of these go by the four contacts, which must be fresh.
    bool hasRested();  // counts the rest down, but only on the ground
    void setOff();
    void pause();
    void turnAtWalls();
    void stroll();
    void strollOnGround();  // the same for a kind that does not steer in the air

    // For the kinds that feel one blow in ten frames: tells whether this is the one.
    bool noticesBlow();

private:
    void pace();
};

}  // namespace umberlok
