#pragma once

#include "world/items/item.h"

namespace umberlok {

// Harmless until it is lit. With paste on it, it clings to rock and to creatures.
class oBomb : public oItem {
public:
    void create() override;
    void step() override;
    void endStep() override;
    void onAlarm(int which) override;
    void onDestroy() override;

    void takeBlast(Point centre) override;

    void light();                     // the whole fuse, by the player's own hand
    void lightShortFuse(int frames);  // by anything else: no shopkeeper blames the player unless `armed` is set too
    bool isLit() const;

    Ref<Carryable> enemyID;  // whom it clings to

private:
    void meetWalls() override;
    void meetCeiling() override;
    void sinkOutOfSight() override;
    void strike() override;

    void clingTo(Carryable& host);
    void dropOff();

    Point offsetFromHost;
};

// The body of a fire frog, which goes off by itself.
class oFireFrogBomb : public oItem {
public:
    void create() override;
    void step() override;
    void onAlarm(int which) override;

private:
    bool swimming = false;
};

}  // namespace umberlok
