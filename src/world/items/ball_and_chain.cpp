#include "world/items/ball_and_chain.h"

#include "core/common.h"
#include "core/player/player.h"
#include "pictures/items.h"

namespace umberlok {

DEFINE_KIND(oBall, oItem).picture(sBall);
DEFINE_KIND(oChain, oDrawnSprite).picture(sChain).depth(Depth::BEHIND_PLAYER);

void oBall::create() {
    oItem::create();
    type = "Ball";
    heavy = true;
    myGrav = 1;
}

void oBall::step() {
    oItem::step();
    const oPlayer1* player = thePlayer();
    if (!player) return;
    if (distanceBetween(*this, *player) < CHAIN_LENGTH) {
        if (colBot) xVel = 0;
        return;
    }

    if (std::abs(player->x - x) >= CHAIN_LENGTH || !colBot) {
        dragAfter(*player);
    } else {
        xVel *= 0.5;
        if (std::abs(xVel) < 0.5) xVel = 0;
    }
    if (y - player->y >= CHAIN_LENGTH) yVel = 0;  // it hangs on the chain
}

void oBall::dragAfter(const oPlayer1& player) {
    if (std::abs(player.x - x) < 1) {
        x = player.x;
        xVel = 0;
        return;
    }
    const int toward = sign(facingToward(x, player.x));
    if (player.xVel * toward > 0 && y >= player.y) {
        xVel = player.xVel;
    } else if (xVel * toward < 0) {
        xVel *= -0.5;
    } else if (xVel == 0) {
        xVel = 2 * toward;
    }
}

void oChain::create() {
    type = "Chain";
}

void oChain::step() {
    const auto* ball = first<oBall>();
    if (!ball) {
        destroy();
    } else if (const oPlayer1* player = thePlayer()) {
        hangBetween(*ball, {player->x, player->y});
    }
}

void oChain::hangBetween(const Instance& ball, Point ankle) {
    x = ball.x + (ankle.x - ball.x) * linkVal / LINKS;
    y = ball.y + (ankle.y - ball.y) * linkVal / LINKS;
}

void fastenBallAndChain(double x, double y) {
    spawn<oBall>(x, y);
    for (int link = 1; link <= oChain::LINKS; ++link) spawn<oChain>(x, y).linkVal = link;
}

}  // namespace umberlok
