#pragma once

#include <string_view>

#include "engine/instance.h"

namespace umberlok {

// What the three rooms behind the trophies share: eight lives, a countdown, the music and two counters.
class Challenge : public Instance {
public:
    enum Alarm { COUNTDOWN, MUSIC, FIRST_FREE_ALARM };

    static constexpr int BEST_SCORE = 99;  // the records have two digits for each

    void create() override;
    void onAlarm(int which) override;

    bool highscore = false;  // the result has beaten the record

protected:
    static constexpr int FRAMES_TO_START = 100;

    struct Counter {
        Picture icon;
        int number = 0;
    };

    virtual void endCountdown() {}
    void drawDisplay(Counter left, Counter right, std::string_view countdownLine) const;

private:
    int drawStatus = 0;  // how far the countdown has got
};

// Keep the damsel alive under a rain of bombs, then of vampires, and at last with the ghost about. A point a second.
class oSunRoom : public Challenge {
public:
    enum Alarm { DROP = FIRST_FREE_ALARM, POINT };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
    void draw() override;

    int points = 0;

private:
    void dropDanger(double playerX);
};

// A minute of archery and basketball.
class oMoonRoom : public Challenge {
public:
    enum Alarm { START_CLOCK = FIRST_FREE_ALARM, TICK, SHOW_RESULT };

    static constexpr int SECONDS = 60;

    void create() override;
    void onAlarm(int which) override;
    void draw() override;

    void stopClock();

    int baskets = 0;      // the score, however it was made
    int timer = SECONDS;  // below 0 once the challenge is over

private:
    void endCountdown() override;
    void tick();
    void callTime();
};

// Angry shopkeepers drop through the ceiling, ever faster, and spiders with them.
class oStarsRoom : public Challenge {
public:
    enum Alarm { SHOPKEEPER = FIRST_FREE_ALARM, SPIDER };

    void create() override;
    void onAlarm(int which) override;
    void draw() override;

    int kills = 0;
};

}  // namespace umberlok
