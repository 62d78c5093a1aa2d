#pragma once

#include "world/items/item.h"

namespace umberlok {

// A sharp thing that is used up by whoever it hits.
class Dart : public oItem {
public:
    void create() override;
    void takeBlast(Point centre) override;

protected:
    void strike() override;
    virtual void pierceCreature() {}
};

// Shot by the bow and by traps. It points along its flight: `angle` is its heading.
class oArrow : public Dart {
public:
    void create() override;
    void step() override;
    void onAlarm(int which) override;
    void draw() override;

    void tieBombOn(int fuseFrames);

private:
    void meetWalls() override;
    void pierceCreature() override;
    void stickInTarget();
};

// What is left of a dead fish.
class oFishBone : public Dart {
public:
    void create() override;
};

}  // namespace umberlok
