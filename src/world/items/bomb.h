#pragma once

#include "world/items/item.h"

namespace umberlok {

class oBomb : public oItem {
public:
    void light() {}
    void lightShortFuse(int frames) { alarm[EXPLODES] = frames; }
    Ref<Carryable> enemyID;
};

class oFireFrogBomb : public oItem {};

}  // namespace umberlok
