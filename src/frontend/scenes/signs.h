#pragma once

#include "engine/instance.h"

namespace umberlok {

// A painted board that says where a door leads. loadLocalizedSprites paints it in the current language.
class DoorSign : public Instance {};

class oLevel5Sign : public DoorSign {};
class oLevel9Sign : public DoorSign {};
class oLevel13Sign : public DoorSign {};
class oQuitSign : public DoorSign {};
class oScoresSign : public DoorSign {};
class oStartSign : public DoorSign {};
class oTutorialSign : public DoorSign {};
class oResetSign : public DoorSign {};

// The game's name over the hall. It is no tile, because the pause hides instances, and its menu stands just there.
class oTitleLogo : public Instance {};

// Points a new player to the door two cells below it.
class oHintHand : public Instance {
public:
    void create() override { animationSpeed = 0.5; }
    void draw() override;
};

// A blinking reminder of the pause menu, on the screen that the room opens with.
class oPressStart : public Instance {
public:
    enum Alarm { BLINK };

    void create() override;
    void onAlarm(int which) override;
    void draw() override;

private:
    bool pressStartBlink = false;  // hidden
    double anchorX = 0;
};

// A mask on the far wall, whose eyes smoulder.
class oMascara : public Instance {
public:
    void create() override { animationSpeed = 0.18; }
};

}  // namespace umberlok
