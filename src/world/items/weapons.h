#pragma once

#include "world/items/item.h"

namespace umberlok {

class oShotgun : public oItem {};

class oPistol : public oItem {};

class oWebCannon : public oItem {};

class oTeleporter : public oItem {};

class oBow : public oItem {};

class oMachete : public oItem {};

class oMattock : public oItem {};

class oSceptre : public oItem {};

}  // namespace umberlok
