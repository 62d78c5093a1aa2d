#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oWeb;

// A UFO's pilot on foot, strolling to and fro.
class oAlien : public oEnemy {
public:
    enum State { IDLE, WALK };

    void create() override;
    void step() override;

private:
    void stroll();
};

// The pilot, shot from its UFO, on its way down by parachute. Its origin is its centre, and only a stomp can kill it.
class oAlienEject : public oEnemy {
public:
    enum State { EJECT, FLOAT = 2 };

    void create() override;
    void step() override;
    void animationEnd() override;
    void touchPlayer(oPlayer1& player) override;
    void touchWeb(oWeb& /*web*/) { land(); }

private:
    void soar();
    void glide();
    void land();

    int drift = 0;  // pixels a frame, until a wall is near
};

}  // namespace umberlok
