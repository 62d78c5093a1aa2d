#pragma once

#include <string_view>

#include "frontend/scenes/cutscene.h"

namespace umberlok {

// The room between two levels: counts up the one just finished, and starts the next.
class oTransition : public Cutscene {
public:
    enum Stage { WAITING, TIME_SHOWN, COUNTING_LOOT, COUNTING_KILLS, COUNTED };
    enum Alarm { NEXT_ICON, NEXT_STAGE };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
    void draw() override;
    void drawScreen() override;

private:
    void countOne();
    void countMoney();
    bool isFinished() const;
    void startNextLevel();
    void drawResults() const;

    Stage drawLoot = WAITING;
    int lootIcons = 0;
    int killIcons = 0;
    int moneyCount = 0;
    bool hurryup = false;
};

// An icon of the count.
class oSprite : public Instance {
public:
    void create() override { animationSpeed = 0; }
};

// What is said in a transition room, at the foot of the screen. The prompt is yellow, and starts under the second line.
void drawSubtitles(std::string_view upper, std::string_view lower, std::string_view prompt = {});

}  // namespace umberlok
