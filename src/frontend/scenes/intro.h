#pragma once

#include <array>
#include <string>

#include "frontend/scenes/cutscene.h"
#include "frontend/scenes/doubles.h"

namespace umberlok {

// Tells a sentence of story over black, then shows the walk through the night to the cave.
class oIntro : public Cutscene {
public:
    enum Alarm { NEXT_LINE };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
    void draw() override;

    bool fadeOut = false;

private:
    void revealScene();

    std::array<std::string, 3> lines;
    int linesShown = 0;
    bool fadeIn = false;
    Fade fade{Fade::Black};
};

// The explorer, who walks to the shaft, lets a rope down and follows it.
class oPDummy3 : public Climber {
public:
    enum State { TRANSITION, ROPEDROP, TO_ROPE, CLIMBING };
    enum Alarm { THROWS_ROPE = FIRST_FREE_ALARM };

    void create() override;
    void onAlarm(int which) override;
    void step() override;

private:
    void throwRope();
    void climbDown();

    State status = TRANSITION;
};

// Takes wing as the view comes near.
class oBatIntro : public Body {
public:
    void step() override;

private:
    bool flying = false;
};

}  // namespace umberlok
