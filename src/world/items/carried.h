#pragma once

#include "world/items/item.h"

namespace umberlok {

// The simplest thing to throw.
class oRock : public oItem {
public:
    void create() override;
};

// What is left when a mattock breaks.
class oMattockHead : public oItem {
public:
    void create() override;
};

// Throws sparks until water puts it out.
class Sparkler : public oItem {
public:
    void create() override;
    void step() override;
    void onAlarm(int which) override;

protected:
    virtual void goOut() { destroy(); }

    double sparkHeight = 0;  // above its centre

private:
    static constexpr int SPARKS = 0;  // an alarm
};

// A light to carry through a dark level.
class oFlare : public Sparkler {
public:
    void create() override;
    void step() override;

    double distToPlayer = 0;
};

// A lamp that has lost its ceiling, and still shines.
class oLampItem : public oItem {
public:
    void create() override;

private:
    double heightInHand(bool ducking) const override { return ducking ? 2 : 0; }
};

class oLampRedItem : public oLampItem {};

// Opens the locked chest.
class oKey : public oItem {
public:
    void create() override;
    void step() override;
};

}  // namespace umberlok
