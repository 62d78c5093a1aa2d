#pragma once

#include "core/physics/body.h"

namespace umberlok {

// Shows a gain for a moment.
class Popup : public oDrawnSprite {
public:
    void step() override { y -= risingSpeed; }
    void onAlarm(int /*which*/) override { destroy(); }

protected:
    void showFor(int frames, double speed);

private:
    double risingSpeed = 0;
};

// A small gain.
class oSmallCollect : public Popup {
public:
    void create() override;
};

// An idol turned into money.
class oBigCollect : public Popup {
public:
    void create() override;
};

// Equipment gained.
class oItemsGet : public Popup {
public:
    void create() override;
};

// A life gained.
class oHeart : public Popup {
public:
    void create() override;
};

}  // namespace umberlok
