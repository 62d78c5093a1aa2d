#pragma once

#include "frontend/records.h"
#include "support/scene.h"

namespace umberlok {

// The game of somebody who has played before and holds some records, with the moves that it takes to get about the
// hubs.
class Hub : public Game {
public:
    explicit Hub(const Records& records = {});

    void type(int key);  // a tap, and a frame with the key up
    void walkTo(double x);
    void climbTo(double y);  // up the ladder at hand
    void goThroughDoor();
    void leaveGameOver();
};

}  // namespace umberlok
