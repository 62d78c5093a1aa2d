/*
 * Holds an effect between the reading of its recipe and its rendering.
 */
#pragma once

#include <string>
#include <vector>

#include "assets/common/source.h"
#include "assets/sounds/audio.h"
#include "assets/sounds/layer.h"

namespace umberlok::assets {

struct Effect {
    // Kept so that a fault found only in rendering can still name its source.
    SourceLine heading;
    std::string name;
    double level = -16;  // the loudness of its loudest moment
    double reverb = 0;
    double room = 0.6;  // seconds
    std::vector<Layer> layers;
};

std::vector<Effect> parseEffects(const std::vector<SourceLine>& lines);
Samples render(const Effect& effect);

}  // namespace umberlok::assets
