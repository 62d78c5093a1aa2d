/*
 * Plays an opening animation, then moves on to the next room. The COGS_MEET alarm is the clock of
 * the flight: step and draw both work out size, opacity and cog positions from the time left on
 * it. When it fires, the caption is spawned and the mark merely settles in size until the second
 * alarm. The puff is hidden from normal drawing because the mark paints it between backdrop and
 * cogs.
 */
#include "frontend/scenes/splash.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/common.h"
#include "pictures/scenes.h"

namespace umberlok {
namespace {

constexpr int COGS = 4;
constexpr double FLIGHT = 20;            // sixtieths of a second
constexpr double RESTING_SCALE = 0.135;  // at which the pictures show pixel for pixel

// Converts from sixty frames a second to the game's own speed.
constexpr double ksitf(double value) {
    return value * 60 / FRAMES_PER_SECOND;
}

// Closes a share of the remaining gap on each call, so the value slows as it nears the goal. At 30
// frames a second a rate of 0.07 becomes 0.14, and a scale of 0.7 bound for 1 first goes to 0.742.
void easeToward(double& value, double goal, double rate) {
    value += (goal - value) * ksitf(rate);
}

}  // namespace

DEFINE_KIND(oKilnsmithLogo, Instance).picture(sKilnsmithLogo);
DEFINE_KIND(oKilnsmithLogoMadeWith, Instance).picture(sKilnsmithLogoMadeWith);
DEFINE_KIND(oKilnsmithLogoPoof, Instance).picture(sKilnsmithLogoPoof).visible(false);  // the mark draws it

void oKilnsmithLogo::create() {
    x = room().width / 2.0;
    y = room().height * 0.45;
    alpha = 0;
    // A third of a second equals the 20 sixtieths of FLIGHT, so alpha starts out near 0. Change
    // one and the other has to follow.
    alarm[COGS_MEET] = FRAMES_PER_SECOND / 3;
    alarm[LEAVES] = FRAMES_PER_SECOND * 5 / 2;
}

void oKilnsmithLogo::onAlarm(int which) {
    if (which == COGS_MEET) {
        spawn<oKilnsmithLogoMadeWith>(x, y + std::floor(room().height * 0.21));
    } else {
        goToNextRoom();
    }
}

double oKilnsmithLogo::flightLeft() const {
    return ksitf(alarm[COGS_MEET]);
}

// Once the cogs have met, it stays turned by the last step of its spin, a little askew.
void oKilnsmithLogo::step() {
    const double left = flightLeft();
    angle = 2 * left;
    if (left < 0) {
        easeToward(sc, RESTING_SCALE, 0.07);
        alpha = 1;
    } else {
        // Falls from about 0.37 with 20 left to 0.1 with none, which is below RESTING_SCALE, so
        // the mark swells a little afterwards.
        sc = 0.1 + std::sqrt(left) * 0.06;
        alpha = std::pow(1 - left / FLIGHT, 3);
        if (left < FRAMES_PER_SECOND / 5.0 && !exists<oKilnsmithLogoPoof>()) spawn<oKilnsmithLogoPoof>(x, y);
    }
    xScale = yScale = sc / RESTING_SCALE;
}

void oKilnsmithLogo::draw() {
    drawPicture(bgSplash, 0, view().x, view().y, {.xScale = static_cast<double>(view().width) / bgSplash->width});
    for (const oKilnsmithLogoPoof& puff : all<oKilnsmithLogoPoof>()) puff.drawSelf();

    const Style upright{.xScale = xScale, .yScale = yScale, .alpha = alpha};
    if (flightLeft() < 0) {
        for (int cog = 0; cog < COGS; ++cog) drawPicture(sKilnsmithLogoCogbit, cog, x, y, upright);
    } else {
        drawFlyingCogs(upright);
    }
    drawSelf();
}

void oKilnsmithLogo::drawFlyingCogs(Style style) const {
    const double left = flightLeft();
    // The root needs a time of 0 or more, which draw checks first. The cogs are 268 pixels out at
    // 20 and still 134 at 5, so they speed up towards the end.
    const double distance = std::sqrt(left) * 60;
    for (int cog = 0; cog < COGS; ++cog) {
        const double direction = (cog * 90 - 75 * left / FLIGHT) * std::numbers::pi / 180;
        style.angle = cog * 90 - 2 * left;
        drawPicture(sKilnsmithLogoCog3, 0, x + distance * std::cos(direction), y - distance * std::sin(direction),
                    style);
    }
}

void oKilnsmithLogoMadeWith::create() {
    alpha = 0;
    xScale = yScale = 0.7;
}

void oKilnsmithLogoMadeWith::step() {
    easeToward(alpha, 1, 0.1);
    easeToward(xScale, 1, 0.07);
    yScale = xScale;
}

void oKilnsmithLogoMadeWith::draw() {
    drawSelf();
    drawPicture(sKilnsmithLogoBrix, 0, x, room().height - 45, {xScale, yScale, angle, alpha, blend});
}

void oKilnsmithLogoPoof::create() {
    xScale = 0.2;
    alpha = 0.75;
}

void oKilnsmithLogoPoof::step() {
    xScale += xScale > 1 ? 0.08 : 0.04;
    // The clamp ends on exactly 0, which the test for destroy relies on.
    if (xScale > 1) yScale = std::max(yScale - 0.03, 0.0);
    alpha = yScale * 0.75;
    if (yScale == 0) destroy();
}

}  // namespace umberlok
