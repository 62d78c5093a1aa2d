#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// What spiders of both sizes do once they are down: wait a moment, then hop at the player for as long as they please.
class Spider : public oEnemy {
public:
    enum State { IDLE, BOUNCE, RECOVER, CRAWL, DROWNED, SQUIRT };
    enum Alarm { POUNCES, DROWNS };

protected:
    void pressAgainstWalls();
    void bideTime();
    void hop(double fromX, int leastLift);
    void perhapsLoseHeart();
};

// Whether a hanging spider lets go: its ceiling is gone, or the player is right underneath.
bool isTimeToDrop(const oEnemy& spider);

class oSpider : public Spider {
public:
    void create() override;
    void step() override;
    void onAlarm(int which) override;
    void animationEnd() override;

private:
    void hunt();
    void drown();
};

// Waits on the ceiling, and drops as an oSpider.
class oSpiderHang : public oEnemy {
public:
    void step() override;
};

}  // namespace umberlok
