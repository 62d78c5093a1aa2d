/*
 * Moves the scenery and the riders of the desert scenes. The travellers walk in over still ground;
 * once they are TRAVELLING they almost stand, and the ground sliding right beneath them makes them
 * seem to walk left. Far scenery drifts slowly behind, and the scrolling pieces take night
 * pictures on creation when the room is rCredits1.
 */
#include "frontend/scenes/desert.h"

#include "core/common.h"
#include "core/player/look.h"
#include "pictures/scenes.h"

namespace umberlok {
namespace {

// A greater depth lies further back: the moon at 8999 is in front of the night sky and behind the
// dunes at 8998.
constexpr int SKY_DEPTH = 9000;
constexpr int PLANT_DEPTH = 300;
constexpr int GROUND_DEPTH = 200;  // behind the rope in the shaft

}  // namespace

DEFINE_KIND(Distant, Instance);
DEFINE_KIND(oNightSky, Distant).picture(bgNightSky).depth(SKY_DEPTH);
DEFINE_KIND(oMoon, Distant).picture(sMoon).depth(SKY_DEPTH - 1);
DEFINE_KIND(oIntroBG, Distant).picture(sIntroBG).depth(SKY_DEPTH - 2);
DEFINE_KIND(oBGEnd3, Instance).picture(sBGEnd3).depth(SKY_DEPTH);

DEFINE_KIND(oDesertTop, Instance).picture(sDesertTop).depth(Depth::TRIM).fixed();
DEFINE_KIND(oDesert2, oSolid).picture(sDesert2).depth(GROUND_DEPTH);
DEFINE_KIND(oDesert, oSolid).picture(sDesert).depth(GROUND_DEPTH);

DEFINE_KIND(Scrolling, Instance).depth(GROUND_DEPTH);
DEFINE_KIND(oDesertTopScroll, Scrolling).picture(sDesertTop).depth(Depth::TRIM);
DEFINE_KIND(oDesertScroll2, Scrolling).picture(sDesert2);
DEFINE_KIND(oDesertScroll, Scrolling).picture(sDesert);
DEFINE_KIND(oShrubScroll, Scrolling).picture(sShrub).depth(PLANT_DEPTH);
DEFINE_KIND(oPalmTreeScroll, Scrolling).picture(sPalmTree).depth(PLANT_DEPTH + 1);

DEFINE_KIND(Traveller, Instance).depth(Depth::PLAYER);
DEFINE_KIND(oCamel, Traveller).picture(sCamel);
DEFINE_KIND(oCaravan, Traveller).picture(sCaravan).depth(Depth::BEHIND_PLAYER);

void Distant::draw() {
    // The view's position is added back, so a moving view leaves the picture in its place on the
    // screen.
    drawPicture(picture, frame, toPixel(view().x) + x, y);
}

void Distant::drift(double speed) {
    // A camel heads left, so the distance drifts right. Without one, a view that has left 0 counts
    // as travel to the right. With neither, the picture stays put.
    if (exists<oCamel>()) {
        x += speed;
    } else if (view().x != 0) {
        x -= speed;
    }
}

void oBGEnd3::step() {
    const auto* camel = first<oCamel>();
    if (camel && camel->status == oCamel::TRAVELLING) x += 0.02;
}

void Scrolling::step() {
    if (scroll) ++x;
    if (x > global.display_w) destroy();
}

void Scrolling::showByNight(Picture night) {
    if (isRoom(rCredits1)) picture = night;
}

void oDesertTopScroll::create() {
    showByNight(sDesertTopNight);
}

void oDesertScroll2::create() {
    showByNight(sDesertNight2);
}

void oDesertScroll::create() {
    showByNight(sDesertNight);
}

void oShrubScroll::create() {
    showByNight(sShrubDark);
}

void oPalmTreeScroll::create() {
    showByNight(sPalmTreeDark);
}

void layScrollingGround(double x) {
    spawn<oDesertTopScroll>(x, 176);
    spawn<oDesertScroll2>(x, 192);
    spawn<oDesertScroll>(x, 208);
    spawn<oDesertScroll>(x, 224);
}

void Traveller::step() {
    switch (status) {
        case ARRIVING:
            if (--x <= station) status = TRAVELLING;
            break;
        // One pixel in 100 frames: over the roughly 1300 frames of the credits, a rider slips just
        // 13 pixels.
        case TRAVELLING: x -= 0.01; break;
        case LEAVING: x -= 2; break;
    }
}

void oCamel::create() {
    Traveller::create();
    station = 160;
    picture = byLook(sCamel, sCamelDamsel, sCamelTunnel);
}

void oCaravan::create() {
    Traveller::create();
    station = 224;
    // With nobody saved, the picture given by the kind stays.
    if (global.damsels > 0) picture = global.isDamsel ? sCaravan3 : sCaravan2;
}

}  // namespace umberlok
