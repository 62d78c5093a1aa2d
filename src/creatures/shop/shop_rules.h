#pragma once

#include "engine/instance.h"

namespace umberlok {

enum class Offence { Theft, Vandalism, Bomb, HarmToDamsel };

enum class ShopStyle { General, Bomb, Weapon, Rare, Clothing, Craps, Kissing, Ankh };

bool isInShop(double x, double y);
bool shopsAreHostile();
int getKissValue();
int diceBet();
void scrShopkeeperAnger(const Instance& caller, Offence offence);
void angerEveryShopkeeper(Offence offence);

}  // namespace umberlok
