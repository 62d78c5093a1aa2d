#pragma once

#include "engine/geometry.h"

namespace umberlok {

class Carryable;

// Watches over a stunned or dead body, and gives it to Kali once it has lain still on her altar for long enough.
class Offering {
public:
    // For every frame that the body is down. Its worth is what it adds to her favor.
    void await(Carryable& body, Point centre, double worth);

private:
    static constexpr int FRAMES_TO_SACRIFICE = 20;
    int sacCount = FRAMES_TO_SACRIFICE;
};

}  // namespace umberlok
