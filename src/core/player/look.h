#pragma once

#include "engine/picture.h"

namespace umberlok {

// The pictures of one of the three people whom the player can be. All face left.
struct Look {
    using Pose = Picture Look::*;

    Picture stand, teeter, lookUp, driftLookingUp, run, runLookingUp, push, duck, crawl;
    Picture jump, fall, hang, lower, climb, climbRope, slideDownRope, attack, exit;
    Picture knockedLeft, knockedRight, bounce, drop, stunned, dead;
};

const Look& playerLook();

// Whether a picture shows that pose, in any of the looks: `isPose(picture, &Look::exit)`.
bool isPose(Picture picture, Look::Pose pose);

// For pictures that are no poses of the player.
Picture byLook(Picture explorer, Picture damsel, Picture tunnelMan);

}  // namespace umberlok
