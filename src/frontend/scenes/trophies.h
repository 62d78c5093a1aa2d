#pragma once

#include "engine/instance.h"

namespace umberlok {

struct Records;

enum class Medal { None, Bronze, Silver, Gold };

// What each of the four records has earned.
struct Medals {
    bool areAllGold() const;

    Medal money = Medal::None;
    Medal time = Medal::None;
    Medal kills = Medal::None;
    Medal saves = Medal::None;
};

Medals medalsFor(const Records& records);

// The cup for one record.
class oTrophy : public Instance {
public:
    void show(Medal medal);
};

// The cup for four gold records, which stands in the shortcut house.
class oMultiTrophy : public Instance {};

}  // namespace umberlok
