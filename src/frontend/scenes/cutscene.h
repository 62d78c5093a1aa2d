#pragma once

#include "engine/instance.h"
#include "engine/room.h"
#include "engine/sound.h"

namespace umberlok {

// The controller of a room that the player only watches, and can hurry along.
class Cutscene : public Instance {
public:
    static bool skipPressed();

protected:
    static void leaveFor(RoomId destination);  // the press that asked for it does not act again there
};

// A curtain of black over the whole screen, which takes ten frames to open or close.
class Fade {
public:
    enum Start { Clear, Black };

    explicit Fade(Start start) : tenths(start == Black ? FRAMES : 0) {}

    // One frame of the fade. Each tells whether it is complete.
    bool lighten();
    bool darken();

    void draw() const;

private:
    static constexpr int FRAMES = 10;

    int tenths;
};

// Unless the music is off.
void playTrackOnce(Sound track);

}  // namespace umberlok
