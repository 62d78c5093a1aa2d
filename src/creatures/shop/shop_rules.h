#pragma once

#include "engine/instance.h"

// What all the shops of a run have in common.

namespace umberlok {

enum class Offence { Theft, Vandalism, Bomb, HarmToDamsel };

enum class ShopStyle { General, Bomb, Weapon, Rare, Clothing, Craps, Kissing, Ankh };

// The whole room of the level's grid counts as the shop, whatever its walls.
bool isInShop(double x, double y);

// An offence is forgotten after a few levels; a murder never is.
bool shopsAreHostile();

int getKissValue();
int diceBet();

// Turns the shopkeeper nearest to the caller on the player. If he is dead or angry already, no other takes it up.
void scrShopkeeperAnger(const Instance& caller, Offence offence);
void angerEveryShopkeeper(Offence offence);

}  // namespace umberlok
