#pragma once

#include <functional>

#include "levelgen/features.h"
#include "support/scene.h"

namespace umberlok {

// Runs a check on the levels of seeds 1 and up.
inline void forLevels(int level, std::string_view feature, int seeds, const std::function<void()>& check) {
    const WorkingFolder folder;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed << ' ' << feature);
        Session session({}, seed);
        ASSERT_TRUE(feature.empty() || forceFeature(feature, level));
        session.startLevel(level);
        check();
    }
}

}  // namespace umberlok
