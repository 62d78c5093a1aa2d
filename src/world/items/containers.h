#pragma once

#include "world/items/carried.h"
#include "world/items/item.h"

namespace umberlok {

// Holds a handful of gems, or now and then a lit bomb.
class oChest : public oItem {
public:
    void create() override;

    void open();  // does nothing the second time
};

// Holds the udjat eye, for whoever brings the key.
class oLockedChest : public oItem {
public:
    void create() override;

    void unlockWith(oKey& key);
};

// Holds one piece of equipment or a weapon.
class oCrate : public oItem {
public:
    void create() override;

    void open();
};

// Stands by the entrance of a dark level, with three flares in it.
class oFlareCrate : public Sparkler {
public:
    void create() override;

    void open();

private:
    void goOut() override;
};

}  // namespace umberlok
