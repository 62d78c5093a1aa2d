#pragma once

#include <span>
#include <string_view>

namespace umberlok {

// Something that makes a level special.
struct LevelFeature {
    std::string_view name;
    const bool& isSet;  // on the current level
    int firstLevel;     // of those that can have it
    int lastLevel;
    void (*force)();  // prepares the run so that the next level has it, where its area and its path allow
};

std::span<const LevelFeature> levelFeatures();

// For tools and tests. Tells whether there is a feature of that name for that level.
bool forceFeature(std::string_view name, int level);

}  // namespace umberlok
