#pragma once

#include "engine/instance.h"

namespace umberlok {

class oWUX : public Instance {};

class oScreen : public Instance {
public:
    void create() override;
};

class oGlobals : public Instance {};

}  // namespace umberlok
