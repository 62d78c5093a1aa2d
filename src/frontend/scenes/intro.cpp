/*
 * Plays the opening: three story lines appear one by one over black, then the night scene fades in
 * and the explorer walks to the shaft, drops a rope and climbs out of sight. Alarms pace the text,
 * and the explorer is spawned when the fade-in ends. His existence also tells a skip which half is
 * playing. He hands control back by setting fadeOut on the intro, which then darkens the screen
 * and leaves for the title.
 */
#include "frontend/scenes/intro.h"

#include "core/common.h"
#include "frontend/text.h"
#include "pictures/creatures.h"
#include "pictures/player.h"
#include "world/items/rope.h"

namespace umberlok {
namespace {

using Clauses = std::array<std::string_view, 8>;

// Any three, one from each list, make a sentence.
constexpr std::array STORY{
    Clauses{
        phrase("WITH ONE MOUTHFUL OF WATER LEFT,"),
        phrase("AS THE LAST STAR FOUND ITS PLACE,"),
        phrase("ONCE THE WIND HAD ERASED MY TRACKS,"),
        phrase("ON THE NINTH NIGHT OUT OF THE OASIS,"),
        phrase("WHERE THE SURVEY MAPS TURN BLANK,"),
        phrase("AN HOUR AFTER THE SANDSTORM DIED,"),
        phrase("JUST AS THE MOON CLEARED THE DUNES,"),
        phrase("WHILE MY CAMEL SNORED UNDER A PALM,"),
    },
    Clauses{
        phrase("I WROTE A VERY SHORT WILL,"),
        phrase("I TRIMMED THE FLAME OF MY LAMP,"),
        phrase("I COUNTED MY ROPES ONE MORE TIME,"),
        phrase("I SHOOK THE SAND OUT OF MY BOOTS,"),
        phrase("I BUCKLED MY DENTED HELMET,"),
        phrase("I TOOK A LONG LOOK AT THE SKY,"),
        phrase("I POCKETED MY LUCKY PEBBLE,"),
        phrase("I ATE THE LAST OF THE DRIED FIGS,"),
    },
    Clauses{
        phrase("AND TRIED NOT TO THINK OF SPIDERS."),
        phrase("AND WENT TO CLAIM THE UMBERLOK."),
        phrase("AND FOLLOWED THE BATS HOME."),
        phrase("AND SET OFF TOWARD THE OLD GATE."),
        phrase("AND PROMISED TO BE BACK BY DAWN."),
        phrase("AND WENT LOOKING FOR THE WAY DOWN."),
        phrase("AND LEFT MY GOOD SENSE BEHIND."),
        phrase("AND TOLD MY KNEES TO STOP SHAKING."),
    },
};

constexpr int SHAFT_X = 920;
constexpr int PACE = 2;

// The first and the last come up half as often as the others.
std::string anyOf(const Clauses& clauses) {
    // The draw from 0 to 7 is rounded to an index, so 0.3 gives 0 and 6.6 gives 7. The end entries
    // each get half a unit of that range and the inner ones a whole unit.
    return tr(clauses.at(toPixel(random(clauses.size() - 1.0))));
}

}  // namespace

DEFINE_KIND(oIntro, Cutscene);
DEFINE_KIND(oPDummy3, Climber).picture(sRunLeft);
DEFINE_KIND(oBatIntro, Body).picture(sBatLeft).depth(Depth::CREATURE);

void oIntro::create() {
    reseedFromClock();
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = anyOf(STORY[i]);
    alarm[NEXT_LINE] = 20;
}

void oIntro::onAlarm(int /*which*/) {
    // The lines come up after 20, 100 and 180 steps. The fourth alarm, at 260, finds all three
    // shown and opens the scene.
    if (linesShown == std::ssize(lines)) {
        revealScene();
    } else {
        ++linesShown;
        alarm[NEXT_LINE] = 80;
    }
}

void oIntro::revealScene() {
    // A skip can arrive while a line is still due. Left running, that alarm would start writing
    // the story again over the scene.
    alarm[NEXT_LINE] = ALARM_IDLE;
    linesShown = 0;
    fadeIn = true;
}

void oIntro::step() {
    if (skipPressed()) {
        // Before the explorer exists a skip only cuts the story short; once he walks, it ends the
        // intro.
        if (exists<oPDummy3>()) {
            fadeOut = true;
        } else {
            revealScene();
        }
    }

    // The fade-in goes first, and clearing its flag on completion makes sure that just one
    // explorer is spawned.
    if (fadeIn && fade.lighten()) {
        fadeIn = false;
        spawn<oPDummy3>(-32, 184);
    } else if (fadeOut && fade.darken()) {
        global.gameStart = false;
        leaveFor(rTitle);
    }
}

void oIntro::draw() {
    // The fade is drawn first so that the story stands on top of the black.
    fade.draw();
    for (int i = 0; i < linesShown; ++i) {
        drawTextHCentered(lines.at(i), TextSize::Small, WHITE, view().x, 108 + i * CELL - global.fontSmallHeight);
    }
}

void oPDummy3::create() {
    Climber::create();
    // The pictures face left, and he walks to the right.
    xScale = -1;
}

void oPDummy3::onAlarm(int which) {
    Climber::onAlarm(which);
    if (which == THROWS_ROPE) throwRope();
}

void oPDummy3::step() {
    switch (status) {
        case TRANSITION:
            x += PACE;
            // He stops one cell short of the shaft, so that the rope, thrown a cell ahead of him,
            // lands at SHAFT_X. From -32 to 904, at 2 pixels a step, is 468 steps.
            if (x < SHAFT_X - CELL) break;
            picture = sDuckLeft;
            status = ROPEDROP;
            alarm[THROWS_ROPE] = 21;
            break;
        // Nothing moves here: the alarm set on arrival calls throwRope, which switches to the next
        // state.
        case ROPEDROP: break;
        case TO_ROPE:
            x += PACE;
            if (x < SHAFT_X) break;
            picture = sClimbUp3;
            status = CLIMBING;
            break;
        case CLIMBING: climbDown(); break;
    }
}

void oPDummy3::throwRope() {
    auto& rope = spawn<oRopeThrow>(x + CELL, y);
    rope.falling = rope.armed = true;
    playSound(sndThrow);
    picture = sRunLeft;
    status = TO_ROPE;
}

void oPDummy3::climbDown() {
    keepClimbingSound();
    // He climbs until he is a full cell below the room. After that the flag is set again in each
    // step, which changes nothing.
    if (y < room().height + CELL) {
        y += PACE;
    } else if (auto* intro = first<oIntro>()) {
        intro->fadeOut = true;
    }
}

// It starts just off the right edge, however wide the screen is, so that it is never seen waiting in mid-air.
void oBatIntro::step() {
    x += xVel;
    y += yVel;
    // Once the bat is flying this return keeps its speed from being drawn anew in each step. Until
    // then it waits for the view to scroll near.
    if (flying || x >= view().right() + CELL) return;
    flying = true;
    xVel = -2 - random(3);
    yVel = -random(1);
    playSound(sndBat);
}

}  // namespace umberlok
