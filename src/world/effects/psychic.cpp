/*
 * Moves the psychic waves, their sparks and the ball that hatches creatures. A wave picks its
 * target anew as it steps, turns dir toward it and lets drift() make the move; hits go through
 * zap(), shared with the laser. Sparks drawn to a boss get their direction once, in create. The
 * yellow ball flies in an arc and ends in hatch().
 */
#include "world/effects/psychic.h"

#include <array>

#include "core/common.h"
#include "core/player/player.h"
#include "creatures/bosses/olmec.h"
#include "creatures/cave/bat.h"
#include "creatures/cave/snake.h"
#include "creatures/cave/spider.h"
#include "creatures/damsel.h"
#include "creatures/ice/alien_boss.h"
#include "creatures/lush/frog.h"
#include "pictures/effects.h"
#include "world/effects/shots.h"

namespace umberlok {
namespace {

constexpr double SPEED = 2;
constexpr double TOP_FALLING_SPEED = 6;

// Angles run anticlockwise while y grows downward, hence the minus: direction 90 gives a yVel of
// -2, which is up.
void head(Body& body, double direction) {
    body.xVel = SPEED * cosDegrees(direction);
    body.yVel = -SPEED * sinDegrees(direction);
}

void drawToward(Wisp& spark, const Instance* boss, Point spot) {
    spark.animationSpeed = 0.4;
    // With no boss about, the spark keeps the speed it has and just plays its picture.
    if (boss) head(spark, pointDirection(spark.x, spark.y, boss->x + spot.x, boss->y + spot.y));
}

}  // namespace

// hitDamsel is virtual, so the pointer registered here reaches the override in oPsychicWave, which
// also ends the wave.
DEFINE_KIND(PsychicWave, Body).depth(Depth::FRONT).meets(&PsychicWave::hitDamsel).meets(&PsychicWave::hitCreature);
DEFINE_KIND(oPsychicWave, PsychicWave).picture(sPsychicWave);
DEFINE_KIND(oPsychicWaveP, PsychicWave).picture(sPsychicWaveP);
DEFINE_KIND(oPsychicCreate, Wisp).picture(sPsychicCreate);
DEFINE_KIND(oPsychicCreate2, Wisp).picture(sPsychicCreate2);
DEFINE_KIND(oPsychicCreateP, Wisp).picture(sPsychicCreateP);
DEFINE_KIND(oYellowBall, Body).picture(sYellowBall).depth(Depth::FRONT);
DEFINE_KIND(oYellowTrail, Wisp).picture(sYellowTrail).depth(Depth::FRONT + 1);

void PsychicWave::drift() {
    head(*this, dir);
    x += xVel;
    y += yVel;
}

void PsychicWave::hitDamsel(oDamsel& damsel) {
    zap(damsel);
}

void PsychicWave::hitCreature(oEnemy& creature) {
    if (!creature.is<oAlienBoss>()) zap(creature);
}

void oPsychicWave::step() {
    if (const oPlayer1* player = thePlayer()) aimAt(player->x, player->y);
    drift();
}

void oPsychicWave::hitDamsel(oDamsel& damsel) {
    PsychicWave::hitDamsel(damsel);
    destroy();
}

void oPsychicWaveP::step() {
    if (countDown(counter)) {
        x += xVel;
        // Remembers the way it was sent, so that the wave flies straight on if there is no victim
        // once the counter has run out.
        dir = xVel > 0 ? 0 : 180;
        return;
    }
    if (const Instance* victim = nearestVictim()) aimAt(victim->x + 8, victim->y + 8);
    drift();
}

const Instance* oPsychicWaveP::nearestVictim() const {
    const Instance* creature = nearest<oEnemy>(x, y);
    const Instance* damsel = nearest<oDamsel>(x, y);
    const auto distance = [this](const Instance* to) { return to ? pointDistance(x, y, to->x, to->y) : FAR_AWAY; };
    // A missing candidate counts as FAR_AWAY. A tie goes to the damsel, and with neither about
    // this returns her null pointer, which step() checks for.
    return distance(creature) < distance(damsel) ? creature : damsel;
}

void oPsychicCreate::create() {
    drawToward(*this, nearest<oAlienBoss>(x, y), {16, 16});
}

void oPsychicCreate2::create() {
    drawToward(*this, first<oOlmec>(), {32, 16});
}

void oPsychicCreateP::step() {
    Wisp::step();
    if (yVel < TOP_FALLING_SPEED) yVel += 0.6;
    if (findMeeting<oSolid>(*this, x, y)) destroy();
}

void oYellowBall::create() {
    yVel = -(random(3) + 4);
    xVel = rand(2, 5);
    if (oneIn(2)) xVel = -xVel;
    alarm[LEAVES_TRAIL] = 1;
}

void oYellowBall::onAlarm(int /*which*/) {
    leaveTrail(*this, kindOf<oYellowTrail>());
    alarm[LEAVES_TRAIL] = 4;
}

void oYellowBall::step() {
    x += xVel;
    y += yVel;
    // Nothing hatches while oOlmec is within reach, which gives the ball time to get clear of it.
    if (findAround<oSolid>(x, y, 8) && !findAround<oOlmec>(x, y, 8)) hatch();
    if (yVel < TOP_FALLING_SPEED) yVel += 0.15;
}

// Where it was before it touched the rock. Half the time a fire frog is not among the choices.
void oYellowBall::hatch() {
    constexpr std::array BROOD{&kindOf<oBat>(), &kindOf<oSpider>(), &kindOf<oSnake>(), &kindOf<oFrog>(),
                               &kindOf<oFireFrog>()};
    // The fire frog is last in the list, so a top index of 3 leaves it out. It comes up 1 time in
    // 10 (1/2 of 1/5), each of the others 9 times in 40.
    const int last = oneIn(2) ? 3 : 4;
    // step() adds gravity after the call to hatch(), so taking off xVel and yVel here undoes
    // exactly this frame's move.
    spawn(*BROOD[rand(0, last)], x - xVel - 8, y - yVel - 8);
    destroy();
}

}  // namespace umberlok
