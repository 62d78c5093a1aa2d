#pragma once

#include "core/physics/body.h"

namespace umberlok {

class oBullet;
class oItem;
class oPlayer1;
class oWebBall;

// Hangs from the alien craft's ceiling and casts the barrier. Anything thrown or shot breaks it.
class oBarrierEmitter : public oDrawnSprite {
public:
    void create() override;
    void step() override;
    void onDestroy() override;

    void takeBullet(oBullet& /*bullet*/) { destroy(); }
    void takeItem(oItem& item);
};

// The force field in front of the alien boss. A room has one at most.
class oBarrier : public oDrawnSprite {
public:
    void stopWebBall(oWebBall& ball);
    void stopBullet(oBullet& bullet);
    void repelItem(oItem& item);
    void shockPlayer(oPlayer1& player);
};

}  // namespace umberlok
