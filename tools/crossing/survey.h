#pragma once

#include <string>

namespace umberlok::crossing {

// From best to worst.
enum class Passage { Free, NeedsSupplies, Blocked };

// Whether the exit and every shop of the level just generated can be reached from its entrance. Bombs and ropes may
// be spent only on a level with one of the few set pieces that can stand in the way.
Passage surveyLevel();

// The level's cells as text, to show where the way ends: dots are within reach on foot, and X marks the goals.
std::string drawReach();

}  // namespace umberlok::crossing
