/*
 * Draws the status display from the global state and the player. scrDrawHUD sets the order: a row
 * of counters, the compass arrow if the compass is owned, then a second row with the held item and
 * the belongings beside it. It draws nothing while global.drawHUD is off or there is no player.
 * Belongings are packed from the left, so where an icon lands depends on what else is owned.
 */
#include "frontend/hud.h"

#include <algorithm>

#include "core/common.h"
#include "core/player/player.h"
#include "frontend/text.h"
#include "pictures/hud.h"
#include "pictures/items.h"

namespace umberlok {
namespace {

constexpr int MARGIN = 8;
constexpr int SECOND_ROW = 24;
constexpr int MONEY_X = 176;

// The keys must match the player's pickupItemType letter for letter. A type that is not listed
// still gets its box on the screen, but with nothing inside.
const std::map<std::string_view, Picture> HELD_PICTURES{
    {"Rock", sRock},
    {"Jar", sJar},
    {"Skull", sSkull},
    {"Fish Bone", sFishBone},
    {"Arrow", sArrowRight},
    {"Machete", sMacheteRight},
    {"Mattock", sMattockRight},
    {"Mattock Head", sMattockHead},
    {"Pistol", sPistolRight},
    {"Web Cannon", sWebCannonR},
    {"Teleporter", sTeleporter},
    {"Shotgun", sShotgunRight},
    {"Bow", sBowRight},
    {"Sceptre", sSceptreRight},
    {"Flare", sFlare},
    {"Key", sKeyRight},
};

void drawCounter(int x, Picture icon, int number) {
    drawPicture(icon, 0, x, MARGIN);
    drawText(std::to_string(number), TextSize::Large, WHITE, x + CELL, MARGIN + global.fontOffsetY);
}

void drawSupplies() {
    // Life below zero is shown as 0.
    drawCounter(MARGIN, sHeart, std::max(global.plife, 0));
    drawCounter(64, global.hasStickyBombs ? sStickyBombIcon : sBombIcon, global.bombs);
    drawCounter(120, sRopeIcon, global.rope);
    drawCounter(MONEY_X, sDollarSign, global.money);
}

// It keeps to the leftmost 320 pixels, however wide the screen is, and never points up.
void drawCompass() {
    constexpr double RIGHTMOST = 320 - CELL;
    // In rOlmec the arrow aims at a fixed point instead of the stored exit. Taking off the view's
    // corner then turns room coordinates into screen coordinates.
    const Point exit = isRoom(rOlmec) ? Point{640, 544} : Point{global.exitX, global.exitY};
    const double x = exit.x - view().x;
    const double y = exit.y - view().y;
    const bool below = y > global.display_h;
    // Beyond a side the arrow is held at that edge, and with the exit below it sits one cell above
    // the foot. While a message is up, the small picture takes its place.
    const auto point = [&](Picture arrow, Picture besideMessage) {
        drawPicture(global.messageTimer > 0 ? besideMessage : arrow, 0, std::clamp(x, 0.0, RIGHTMOST),
                    below ? global.display_h - CELL : y);
    };

    // With the exit between the two edges and not below, no branch applies and no arrow is drawn.
    if (x < 0) {
        below ? point(sCompassLL, sCompassSmallLL) : point(sCompassLeft, sCompassSmallLeft);
    } else if (x > RIGHTMOST) {
        below ? point(sCompassLR, sCompassSmallLR) : point(sCompassRight, sCompassSmallRight);
    } else if (below) {
        point(sCompassDown, sCompassSmallDown);
    }
}

void drawHeldItem(std::string_view type) {
    drawPicture(sHoldItemIcon, 0, MARGIN, SECOND_ROW);
    const Picture held = type == "Bow" ? sBowDisp : pictureOfCarried(type);
    if (held) drawPicture(held, 0, MARGIN + CELL / 2.0, SECOND_ROW + CELL / 2.0);
}

void drawBelongings(bool holdsBow) {
    int x = 28;
    // Moves x on for owned things alone, so there are no gaps. With just the ankh and the cape,
    // the ankh is at 28, the cape at 48 and the first arrow at 68.
    const auto show = [&](bool owned, Picture icon, int frame = 0) {
        if (!owned) return;
        drawPicture(icon, frame, x, SECOND_ROW);
        x += 20;
    };
    show(global.hasUdjatEye, global.udjatBlink ? sUdjatEyeIcon2 : sUdjatEyeIcon);
    show(global.hasAnkh, sAnkhIcon);
    show(global.hasCrown, sCrownIcon);
    // Two levels of blood share a frame: 0 gives frame 0, 1 and 2 give 1, 3 and 4 give 2.
    show(global.hasKapala, sKapalaIcon, (global.bloodLevel + 1) / 2);
    show(global.hasSpectacles, sSpectaclesIcon);
    show(global.hasGloves, sGlovesIcon);
    show(global.hasMitt, sMittIcon);
    show(global.hasSpringShoes, sSpringShoesIcon);
    show(global.hasSpikeShoes, sSpikeShoesIcon);
    show(global.hasCape, sCapeIcon);
    show(global.hasJetpack, sJetpackIcon);
    show(global.hasCompass, sCompassIcon);
    show(global.hasParachute, sParachuteIcon);

    if (!holdsBow) return;
    for (int arrow = 0; arrow < global.arrows; ++arrow) drawPicture(sArrowIcon, 0, x + 4 * arrow, SECOND_ROW);
}

}  // namespace

void scrDrawHUD() {
    const oPlayer1* player = thePlayer();
    if (!global.drawHUD || !player) return;
    drawSupplies();
    if (global.hasCompass) drawCompass();
    drawHeldItem(player->pickupItemType);
    drawBelongings(player->pickupItemType == "Bow");
    if (global.collect > 0)
        drawText("+" + std::to_string(global.collect), TextSize::Small, YELLOW, MONEY_X, SECOND_ROW);
}

Picture pictureOfCarried(std::string_view type) {
    const auto found = HELD_PICTURES.find(type);
    return found == HELD_PICTURES.end() ? Picture{} : found->second;
}

}  // namespace umberlok
