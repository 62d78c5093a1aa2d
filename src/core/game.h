#pragma once

#include "core/pause_menu.h"
#include "engine/instance.h"

namespace umberlok {

// Drives every room in which the player plays. It steps before all else, and alone goes on during a pause.
class oGame : public Instance {
public:
    enum Alarm { SHOW_CAPTION, SHOW_SCORE, UDJAT_BLINK };

    // How much of the game-over display is shown.
    enum Stage { PLAYING, HEADING, CAPTION, SCORE };

    void create() override;
    void roomStart() override;
    void onAlarm(int which) override;
    void onKey(const KeyEvent& event) override;
    void step() override;
    void draw() override;
    void drawScreen() override;
    void roomEnd() override;

    int time = 1;  // in frames: the mover spreads fractions of a pixel over it
    bool paused = false;
    PauseMenu menu{*this};

    int drawStatus = PLAYING;
    int moneyCount = 0;  // the final score, as far as it has been counted up

    // What the generator has already placed in this level, or ruled out.
    bool damsel = false;
    bool idol = false;
    bool altar = false;
    bool genSupplyShop = false;
    bool genBombShop = false;
    bool genWeaponShop = false;
    bool genRareShop = false;
    bool genClothingShop = false;

private:
    void timeUdjatBlink();
    void advanceGameOver();
};

oGame* theGame();  // null in rooms without one

// The controller's frame count, or the program's where there is no controller.
int physicsTime();

}  // namespace umberlok
