#pragma once

#include "creatures/cave/spider.h"

namespace umberlok {

// Hops like a small spider, crawls through low passages and spits webs. She is worth gems and a jar of paste.
class oGiantSpider : public Spider {
public:
    void create() override;
    void step() override;
    void onAlarm(int which) override;
    void animationEnd() override;
    void touchPlayer(oPlayer1& player) override;
    void takeFrontHit(oWhip& hit) override;

private:
    void act();
    void pause();
    void pounce();
    void crawl();
    void squirt();
    bool isSqueezed() const { return isCollisionTop(1) && isCollisionBottom(1); }

    int squirtTimer = 0;
};

// Waits over her webs, and drops as an oGiantSpider.
class oGiantSpiderHang : public oEnemy {
public:
    void create() override;
    void step() override;
};

}  // namespace umberlok
