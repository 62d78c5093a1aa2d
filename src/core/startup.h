#pragma once

#include "engine/instance.h"

// The objects of the first room. Each does its work as it is created, and none is ever seen.

namespace umberlok {

// Sets up the keyboard.
class oWUX : public Instance {
public:
    void create() override;
};

// Reads what earlier runs have achieved, and readies a new one.
class oGlobals : public Instance {
public:
    void create() override;
};

// Loads the settings and the language, fits the game to the display and moves on to the next room.
class oScreen : public Instance {
public:
    void create() override;
};

}  // namespace umberlok
