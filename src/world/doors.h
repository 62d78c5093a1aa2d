#pragma once

#include <string>

#include "core/physics/body.h"

namespace umberlok {

class oEntrance : public oDrawnSprite {
public:
    std::string leadsTo;
};

class oExit : public oEntrance {};

class oXMarket : public oExit {};

class oXGold : public oExit {};

class oGoldDoor : public oDrawnSprite {};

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
