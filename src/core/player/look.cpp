/*
 * Finds the picture that shows a pose for whoever is being played. The pictures are written as one
 * row per pose, and makeLooks turns them into one Look per person. That table is built once and
 * shared, while the choice of person is made from the global flags at each call.
 */
#include "core/player/look.h"

#include <algorithm>
#include <array>

#include "core/common.h"
#include "pictures/player.h"

namespace umberlok {
namespace {

// These values index the finished looks, the columns of each row and the arguments of byLook, so
// all of them must keep this order. LOOK_COUNT stays last to give the size.
enum Who { EXPLORER, DAMSEL, TUNNEL_MAN, LOOK_COUNT };

// The tunnel man wins if both flags are set, and the explorer is what remains when neither is.
Who whoPlays() {
    return global.isTunnelMan ? TUNNEL_MAN : global.isDamsel ? DAMSEL : EXPLORER;
}

// Each member of Look needs a row here, or that pose stays unset for all three people.
std::array<Look, LOOK_COUNT> makeLooks() {
    struct Row {
        Look::Pose pose;
        std::array<Picture, LOOK_COUNT> pictures;
    };
    // clang-format off
    const Row rows[] = {
        {&Look::stand,          {sStandLeft,   sDamselLeft,    sTunnelLeft}},
        {&Look::teeter,         {sWhoaLeft,    sDamselWhoaL,   sTunnelWhoaL}},
        {&Look::lookUp,         {sLookLeft,    sDamselLookL,   sTunnelLookL}},
        {&Look::driftLookingUp, {sLookRunL,    sDamselRunL,    sTunnelRunL}},
        {&Look::run,            {sRunLeft,     sDamselRunL,    sTunnelRunL}},
        {&Look::runLookingUp,   {sLookRunL,    sDamselRunL,    sTunnelLookRunL}},
        {&Look::push,           {sPushLeft,    sDamselPushL,   sTunnelPushL}},
        {&Look::duck,           {sDuckLeft,    sDamselDuckL,   sTunnelDuckL}},
        {&Look::crawl,          {sCrawlLeft,   sDamselCrawlL,  sTunnelCrawlL}},
        {&Look::jump,           {sJumpLeft,    sDamselDieLR,   sTunnelJumpL}},
        {&Look::fall,           {sFallLeft,    sDamselFallL,   sTunnelFallL}},
        {&Look::hang,           {sHangLeft,    sDamselHangL,   sTunnelHangL}},
        {&Look::lower,          {sDuckToHangL, sDamselDtHL,    sTunnelDtHL}},
        {&Look::climb,          {sClimbUp,     sDamselClimb,   sTunnelClimb}},
        {&Look::climbRope,      {sClimbUp2,    sDamselClimb2,  sTunnelClimb2}},
        {&Look::slideDownRope,  {sClimbUp3,    sDamselClimb3,  sTunnelClimb3}},
        {&Look::attack,         {sAttackLeft,  sDamselAttackL, sTunnelAttackL}},
        {&Look::exit,           {sPExit,       sDamselExit,    sTunnelExit}},
        {&Look::knockedLeft,    {sDieLL,       sDamselDieLL,   sTunnelDieLL}},
        {&Look::knockedRight,   {sDieLR,       sDamselDieLR,   sTunnelDieLR}},
        {&Look::bounce,         {sDieLBounce,  sDamselBounceL, sTunnelLBounce}},
        {&Look::drop,           {sDieLFall,    sDamselFallL,   sTunnelFallL}},
        {&Look::stunned,        {sStunL,       sDamselStunL,   sTunnelStunL}},
        {&Look::dead,           {sDieL,        sDamselDieL,    sTunnelDieL}},
    };
    // clang-format on
    std::array<Look, LOOK_COUNT> made;
    for (const Row& row : rows) {
        // The row for duck with DAMSEL, which is 1, sets made[1].duck to sDamselDuckL.
        for (const Who who : {EXPLORER, DAMSEL, TUNNEL_MAN}) made[who].*row.pose = row.pictures[who];
    }
    return made;
}

const std::array<Look, LOOK_COUNT>& looks() {
    static const auto table = makeLooks();
    return table;
}

}  // namespace

const Look& playerLook() {
    return looks()[whoPlays()];
}

// Searches all three looks, not just the current one. Some pictures serve several poses:
// sDamselRunL matches run, runLookingUp and driftLookingUp, so a match does not rule out another
// pose.
bool isPose(Picture picture, Look::Pose pose) {
    return std::ranges::any_of(looks(), [&](const Look& look) { return look.*pose == picture; });
}

Picture byLook(Picture explorer, Picture damsel, Picture tunnelMan) {
    return std::array{explorer, damsel, tunnelMan}[whoPlays()];
}

}  // namespace umberlok
