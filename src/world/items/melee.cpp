/*
 * Places the visible, hurting part of a swing beside the player and, for the mattock, digs when
 * the swing ends. A table row gives each kind its damage, side and pictures. The picture doubles
 * as the memory of the facing: step() reads it back and calls face() again, so the blow follows
 * the player without switching sides.
 */
#include "world/items/melee.h"

#include "core/common.h"
#include "core/kind_table.h"
#include "core/physics/solid.h"
#include "core/player/player.h"
#include "pictures/player.h"
#include "world/items/carried.h"
#include "world/items/weapons.h"
#include "world/terrain/digging.h"

namespace umberlok {
namespace {

constexpr int AHEAD = CELL;
constexpr int BEHIND = -CELL;
constexpr int BACK_SWING_FRAMES = 3;
constexpr int MATTOCK_BREAKING_ODDS = 20;

// Reach is signed: facing left, a blow with AHEAD stands one cell to the player's left and one
// with BEHIND one cell to the right.
struct Row {
    const KindInfo* kind;
    std::string_view type;
    int damage;
    bool puncture;
    int reach;
    Picture left;
    Picture right;
};

// clang-format off
const Row HITS[] = {
    {&kindOf<oWhip>(),       "Whip",    1, false, AHEAD,  sWhipLeft,    sWhipRight},
    {&kindOf<oSlash>(),      "Machete", 2, true,  AHEAD,  sSlashLeft,   sSlashRight},
    {&kindOf<oMattockHit>(), "Mattock", 2, true,  AHEAD,  sMattockHitL, sMattockHitR},
    {&kindOf<oWhipPre>(),    "Whip",    1, false, BEHIND, sWhipPreL,    sWhipPreR},
    {&kindOf<oMachetePre>(), "Machete", 2, false, BEHIND, sMachetePreL, sMachetePreR},
    {&kindOf<oMattockPre>(), "Mattock", 2, false, BEHIND, sMattockPreL, sMattockPreR},
};
// clang-format on

}  // namespace

// The starting pictures are the left-facing ones, so a blow on which face() was never called
// counts as facing left.
DEFINE_KIND(MeleeHit, oDrawnSprite).depth(Depth::FRONT);
DEFINE_KIND(oWhip, MeleeHit).picture(sWhipLeft);
DEFINE_KIND(oSlash, oWhip).picture(sSlashLeft);
DEFINE_KIND(oMattockHit, oWhip).picture(sMattockHitL);
DEFINE_KIND(oWhipPre, MeleeHit).picture(sWhipPreL);
DEFINE_KIND(oMachetePre, oWhipPre).picture(sMachetePreL);
DEFINE_KIND(oMattockPre, oWhipPre).picture(sMattockPreL);

void MeleeHit::create() {
    const Row& row = rowFor(*this, HITS);
    type = row.type;
    damage = row.damage;
    puncture = row.puncture;
}

// It stays on the side where it began, even if the player turns.
void MeleeHit::step() {
    if (thePlayer()) {
        face(picture == rowFor(*this, HITS).left ? LEFT : RIGHT);
    } else {
        destroy();
    }
}

void MeleeHit::face(Facing facing) {
    const Row& row = rowFor(*this, HITS);
    picture = facing == LEFT ? row.left : row.right;
    if (const oPlayer1* player = thePlayer()) {
        x = player->x + row.reach * sign(facing);
        y = player->y;
    }
}

// It cracks once, and then hangs slack.
void oWhip::animationEnd() {
    frame = picture->frames - 1;
    // Stopping the animation holds the last frame. The lash does not remove itself here, unlike
    // the cut and the mattock's blow.
    animationSpeed = 0;
}

void oMattockHit::create() {
    oWhip::create();
    // Digging waits for the animation to end, so this speed also decides how soon the block gives
    // way.
    animationSpeed = 0.5;
}

void oMattockHit::animationEnd() {
    if (!isRoom(rTitle) && !isRoom(rHighscores)) dig();
    destroy();
}

// The block ahead, or failing that the one ahead and below.
void oMattockHit::dig() const {
    auto* block = findAt<oSolid>(x, y);
    if (!block) block = findAt<oSolid>(x, y + 9);
    // An invincible block ahead ends the attempt; the lower spot is tried only when nothing solid
    // is ahead.
    if (!block || block->invincible) return;

    digOut(*block);
    // The mattock can break only after a block has been dug out, with odds of one in 20, and never
    // for the tunnel man.
    if (oneIn(MATTOCK_BREAKING_ODDS) && !global.isTunnelMan) {
        breakMattock();
    } else {
        playSound(sndCrunch);
    }
}

void oMattockHit::breakMattock() const {
    // The player may be holding something else by now, and that must not be put away.
    if (oPlayer1* player = thePlayer(); player && player->holding<oMattock>()) player->putAway();
    global.pickupItem = {};
    spawn<oMattockHead>(x, y).yVel = -2;
    playSound(sndMattockBreak);
}

void oWhipPre::create() {
    MeleeHit::create();
    // Any alarm destroys a back swing, so this one limits its life to three frames.
    alarm[0] = BACK_SWING_FRAMES;
}

}  // namespace umberlok
