#pragma once

#include "frontend/records.h"
#include "frontend/scenes/trophies.h"

namespace umberlok {

// Runs the high-score room: sets out the trophies and the doors that they open, and writes on the board.
class oHighscores : public Instance {
public:
    void create() override;
    void roomStart() override;
    void step() override;
    void draw() override;

    void takeAwayTrophies();  // and the doors, until the room is next entered
    void wipeRecords();

private:
    void drawChallenges(double playerY) const;
    void drawRecords() const;

    Records records;
    Medals medals;
    bool shakeToggle = false;
};

// Marks a record that the last run beat.
class oNew : public Instance {};

// Wipes the records once a block has rested on it for a moment.
class oButtonHighscore : public Instance {
public:
    void step() override;

    bool pushed = false;

private:
    int counter = 0;
};

}  // namespace umberlok
