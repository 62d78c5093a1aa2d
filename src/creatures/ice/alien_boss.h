#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// Sits in the alien craft and sends psychic waves after the player. Its death brings the barrier down.
class oAlienBoss : public oEnemy {
public:
    enum State { IDLE };

    void create() override;
    void step() override;
    void animationEnd() override;
    void touchPlayer(oPlayer1& player) override;

private:
    void die();
    void settle();
    bool canReachPlayer() const;
    void sendWave();

    static constexpr int FRAMES_BETWEEN_WAVES = 100;
    int psychicRecover = FRAMES_BETWEEN_WAVES;
};

}  // namespace umberlok
