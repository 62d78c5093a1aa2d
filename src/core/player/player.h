#pragma once

#include "core/carryable.h"
#include "core/player/character.h"

namespace umberlok {

class oPlayer1 : public oCharacter {
public:
    enum Alarm { FIRST_FEATURE_MESSAGE };
    void create() override;
    void letGo();
    void scrHoldItem(std::string_view itemType);
    void scrDropItem(double xSpeed, double ySpeed);
    void scrStealItem();
    bool isWalkingOut() const;
    Ref<Carryable> holdItem;
    std::string_view pickupItemType;
    bool active = true;
    bool dead = false;
    bool stunned = false;
    bool bounced = false;
    bool whipping = false;
    int stunTimer = 0;
    int wallHurt = 0;
    int burning = 0;
    int invincible = 0;
    int blink = 0;
    int bet = 0;
    double bowStrength = 0;
    double distToNearestLightSource = 999;
};

oPlayer1* thePlayer();

}  // namespace umberlok
