#pragma once

#include "world/items/item.h"

namespace umberlok {

class oChest : public oItem {
public:
    void open() {}
};

class oLockedChest : public oItem {};

class oCrate : public oItem {
public:
    void open() {}
};

class oFlareCrate : public oItem {
public:
    void open() {}
};

}  // namespace umberlok
