#pragma once

#include "engine/instance.h"

namespace umberlok {

// Shows the level being edited. It draws straight from the cells, so what is shown is always what will be saved.
class oPlaceholders : public Instance {
public:
    void draw() override;
};

// Marks the cell under the mouse, and shows what would be painted there.
class oCursObj : public Instance {
public:
    void draw() override;
};

}  // namespace umberlok
