#pragma once

#include <string>

#include "core/physics/body.h"

namespace umberlok {

class oSceptre;

// The door that a level starts at. The player does the walking in and out.
class oEntrance : public oDrawnSprite {
public:
    void create() override { type = "Exit"; }

    std::string leadsTo;  // the name of a custom level
};

class oExit : public oEntrance {};

// The way to the black market, hidden behind a block.
class oXMarket : public oExit {
public:
    void create() override { type = "Market Exit"; }
};

// The way to the city of gold.
class oXGold : public oExit {};

// Bars that way until it is opened with the sceptre by one who wears the crown.
class oGoldDoor : public oDrawnSprite {
public:
    void touchSceptre(oSceptre& sceptre);
};

// The doors between the rooms outside the caves. Its kind says where each leads, and this one starts a run.
class oXStart : public oDrawnSprite {};

class oXScores : public oXStart {};
class oXTutorial : public oXStart {};
class oXTitle : public oXStart {};
class oXEnd : public oXStart {};
class oXShortcut5 : public oXStart {};
class oXShortcut9 : public oXStart {};
class oXShortcut13 : public oXStart {};
class oXSun : public oXStart {};
class oXMoon : public oXStart {};
class oXStars : public oXStart {};
class oXChange : public oXStart {};
class oXChange2 : public oXStart {};

}  // namespace umberlok
