#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// The scenery of the intro, the final score and the credits.

// Lies so far off that it keeps its place on the screen, but for a slow drift.
class Distant : public Instance {
public:
    void draw() override;

protected:
    void drift(double speed);  // against the way of whoever travels
};

class oNightSky : public Distant {};

// The dunes by night.
class oIntroBG : public Distant {
public:
    void step() override { drift(0.02); }
};

class oMoon : public Distant {
public:
    void step() override { drift(0.01); }
};

// The morning sky and its dunes.
class oBGEnd3 : public Instance {
public:
    void step() override;
};

// The ground, from the top down: blown sand, the surface and what lies under it.
class oDesertTop : public Instance {};
class oDesert2 : public oSolid {};
class oDesert : public oSolid {};

// Passes by under the camel of the credits, which hardly moves itself.
class Scrolling : public Instance {
public:
    void step() override;

    bool scroll = false;

protected:
    void showByNight(Picture night);
};

class oDesertTopScroll : public Scrolling {
public:
    void create() override;
};

class oDesertScroll2 : public Scrolling {
public:
    void create() override;
};

class oDesertScroll : public Scrolling {
public:
    void create() override;
};

class oShrubScroll : public Scrolling {
public:
    void create() override;
};

class oPalmTreeScroll : public Scrolling {
public:
    void create() override;
};

// Lays one column of the ground that scrolls.
void layScrollingGround(double x);

// Walks in from the right, keeps pace with the scrolling ground, and at last walks off to the left.
class Traveller : public Instance {
public:
    enum State { ARRIVING, TRAVELLING, LEAVING };

    void create() override { animationSpeed = 0.5; }
    void step() override;
    bool isOutOfSight() const { return x < -64; }

    State status = ARRIVING;

protected:
    double station = 0;  // the x at which it has arrived
};

// With the player on its back.
class oCamel : public Traveller {
public:
    void create() override;
};

// The second camel, with the treasure and whoever has been saved.
class oCaravan : public Traveller {
public:
    void create() override;
};

}  // namespace umberlok
