#pragma once

#include "creatures/giant.h"

namespace umberlok {

// The master of the yeti lair, whose yell brings the ice down.
class oYetiKing : public Giant {
public:
    void create() override;

private:
    const GiantPoses& poses() const override;
    void unleash() override;
    void die() override;
    void takeBlowToHead(const MeleeHit& hit) override;
    void beStomped(oPlayer1& player) override;
};

}  // namespace umberlok
