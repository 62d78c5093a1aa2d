#pragma once

#include "core/physics/solid.h"

namespace umberlok {

// A tree falls apart cell by cell, from wherever it has lost its support, but only while it is in view.

// A cell of the trunk.
class oTree : public oSolid {
public:
    void create() override;
    void step() override;
    void onDestroy() override;
};

class oTreeBranch : public oPlatform {
public:
    void create() override;
    void step() override;
    void onDestroy() override;
};

// Its picture says on which side it is held.
class oLeaves : public oPlatform {
public:
    void create() override;
    void step() override;
    void onDestroy() override;

private:
    bool isHeldFrom(int direction) const;
    bool isSupported() const;
};

}  // namespace umberlok
