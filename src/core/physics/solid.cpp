/*
 * Defines the solid, liquid, ladder and backdrop kinds, and what happens around a solid when it
 * goes. Destroying one can anger shopkeepers, takes along what stood or hung on it, and raises
 * global.checkWater, which sets settleLiquids to work. The collision queries share isTouchedBy,
 * which tests from the character's side, and terrain drawing picks its frame from the block's
 * place in the level.
 */
#include "core/physics/solid.h"

#include "core/common.h"
#include "core/player/character.h"
#include "creatures/shop/shop_rules.h"
#include "pictures/terrain.h"
#include "world/items/carried.h"
#include "world/terrain/scenery.h"
#include "world/traps/spikes.h"

namespace umberlok {
namespace {

constexpr int TEXTURE_SIDE = 4;  // in cells

template <class Standing>
void removeWhatStandsOn(const oSolid& block) {
    if (auto* standing = findAt<Standing>(block.x + 8, block.y - 1)) standing->destroy();
}

template <class Lamp, class LampItem>
void dropLampUnder(const oSolid& block) {
    if (auto* lamp = findAt<Lamp>(block.x + 8, block.y + 18)) {
        // The item takes its place from the lamp, so it is spawned before the lamp goes.
        spawn<LampItem>(lamp->x + 8, lamp->y + 12);
        lamp->destroy();
    }
}

}  // namespace

DEFINE_KIND(oSolid, Body).depth(Depth::TERRAIN).fixed();
DEFINE_KIND(oMovingSolid, oSolid).fixed(false);
DEFINE_KIND(oMoveableSolid, oSolid).fixed(false);
DEFINE_KIND(oWater, oDrawnSprite).picture(sWater).depth(Depth::LIQUID).fixed();
DEFINE_KIND(oPlatform, Body).depth(Depth::LADDER).fixed();
DEFINE_KIND(oLadder, Body).picture(sLadder).depth(Depth::LADDER).fixed();
DEFINE_KIND(oLadderTop, oPlatform).picture(sLadderTop);
DEFINE_KIND(oBackdrop, Instance).depth(Depth::BACKDROP);
DEFINE_KIND(oForeground, Instance).depth(Depth::FRONT);

void oSolid::create() {
    type = "NONE";
}

void oSolid::readNote(std::string_view note) {
    if (note == "invincible") invincible = true;
}

void oSolid::draw() {
    drawAsTerrain(*this);
}

void oSolid::onDestroy() {
    angerKeepersIfShopWall();
    removeWhatStandsOn<oSpikes>(*this);
    removeWhatStandsOn<oTikiTorch>(*this);
    removeWhatStandsOn<oGrave>(*this);
    dropLampUnder<oLampRed, oLampRedItem>(*this);
    dropLampUnder<oLamp, oLampItem>(*this);
    global.checkWater = true;
}

void oSolid::angerKeepersIfShopWall() const {
    if (shopWall) angerEveryShopkeeper(Offence::Vandalism);
}

// The line tested lies beside the character's box, so directions are mirrored: a character to the
// left of the solid is found by the line on its right. With a null who, one touching character is
// enough.
bool oSolid::isTouchedBy(const oCharacter* who, Rect (Body::*side)(int) const, int n) const {
    if (who) return (who->*side)(n).overlaps(bounds());
    for (const oCharacter& character : all<oCharacter>()) {
        if ((character.*side)(n).overlaps(bounds())) return true;
    }
    return false;
}

bool oSolid::isCollisionCharacterLeft(int n, const oCharacter* who) const {
    return isTouchedBy(who, &Body::lineRight, n);
}

bool oSolid::isCollisionCharacterRight(int n, const oCharacter* who) const {
    return isTouchedBy(who, &Body::lineLeft, n);
}

bool oSolid::isCollisionCharacterTop(int n, const oCharacter* who) const {
    return isTouchedBy(who, &Body::lineBelow, n);
}

bool oSolid::isCollisionCharacterBottom(int n, const oCharacter* who) const {
    return isTouchedBy(who, &Body::lineAbove, n);
}

void oMoveableSolid::scrMoveableSolidRecurseDrop() const {
    // Only into a block that is really higher: two in one place would chase each other for ever.
    const Rect raised = boundsAt(x, y - 1);
    for (oMoveableSolid& above : allIn<oMoveableSolid>(raised.left, raised.top, raised.right, raised.bottom)) {
        if (above.y >= y) continue;
        // Recursing first lets each block look for its own stack before it moves. The block this
        // is called on stays where it is.
        above.scrMoveableSolidRecurseDrop();
        above.y += SINKING_SPEED;
        return;
    }
}

void oWater::create() {
    type = "Water";
}

void drawAsTerrain(const Instance& block) {
    // Sixteen frames mark a picture as a terrain texture; a null picture goes to drawSelf.
    if (block.picture && block.picture->frames == TEXTURE_SIDE * TEXTURE_SIDE) {
        drawPicture(block.picture, terrainFrameAt(block.x, block.y), block.x, block.y);
    } else {
        block.drawSelf();
    }
}

int terrainFrameAt(double x, double y) {
    // Six cells across and five down give column 2 and row 1, so frame 1 * 4 + 2 = 6.
    return wrappedFrame(y / CELL, TEXTURE_SIDE) * TEXTURE_SIDE + wrappedFrame(x / CELL, TEXTURE_SIDE);
}

}  // namespace umberlok
