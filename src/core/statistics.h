#pragma once

#include <array>

namespace umberlok {

// The rows of the lifetime tables, in the order of stats.txt.

namespace DeathBy {
// clang-format off
enum Creature {
    Bat, Snake, Spider, GiantSpider, Caveman, Skeleton, Zombie, Vampire, Frog, FireFrog, ManTrap, Piranha, MegaMouth, Yeti,
    YetiKing, Alien, Ufo, AlienBoss, Hawkman, Shopkeeper, TombLord, MagmaMan, Olmec, Ghost, CREATURE_COUNT
};
enum Mishap {
    Rock, Explosion, Crushing, LongFall, Spikes, Boulder, ArrowTrap, SpearTrap, SmashTrap, CeilingTrap, Pit, Lava,
    MISHAP_COUNT
};
// clang-format on
}  // namespace DeathBy

namespace KillOf {
// clang-format off
enum Creature {
    Bat, Snake, Spider, GiantSpider, Caveman, Skeleton, Zombie, Vampire, Frog, FireFrog, ManTrap, Piranha, MegaMouth, Yeti,
    YetiKing, Alien, Ufo, AlienBoss, Hawkman, Shopkeeper, TombLord, Olmec, CREATURE_COUNT
};
// clang-format on
}  // namespace KillOf

// Kept for good, in stats.txt.
struct Statistics {
    int totalCrates = 0;
    int totalChests = 0;
    int idolsGrabbed = 0;
    int idolsConverted = 0;
    int damselsGrabbed = 0;
    int kissesBought = 0;
    int damselsBought = 0;
    int damselsSavedTotal = 0;
    int damselsKilledTotal = 0;
    int itemsBought = 0;
    int itemsStolen = 0;
    int diceGamesPlayed = 0;
    int diceGamesWon = 0;
    int diceGamesLost = 0;
    int totalMonkeyKills = 0;

    std::array<int, 16> levelDeaths{};
    std::array<int, DeathBy::CREATURE_COUNT> enemyDeaths{};
    std::array<int, DeathBy::MISHAP_COUNT> miscDeaths{};
    std::array<int, KillOf::CREATURE_COUNT> enemyKills{};

    bool operator==(const Statistics&) const = default;
};

// A count as a file gives it. One that is negative, or too large to go on counting from, reads as 0.
int storedCount(double number);

// Adds one to a lifetime counter, but only in the levels of the real game.
void countInRealLevel(int& counter);

// A kill by the player: for the lifetime table, the level's tally and the run.
void recordKill(KillOf::Creature row, int& tally);

// Takes life from a player who has some. The hit that takes the last of it is counted as the cause of death.
void loseLife(int amount, DeathBy::Creature cause);
void loseLife(int amount, DeathBy::Mishap cause);

}  // namespace umberlok
