/*
 * Finds out whether a player can get from a start to a goal, changing the terrain on the way if
 * need be. Search keeps a queue of situations sorted by their distance from the goal, and run
 * takes the nearest and tries pushes, bombs and ropes from the ground within its reach. Each of
 * these changes a copy and passes it to consider, which works out the new reach, notes whether it
 * includes the goal and decides whether the copy joins the queue.
 */
#include "crossing/search.h"

#include <algorithm>
#include <limits>
#include <map>

#include "crossing/reach.h"

namespace umberlok::crossing {
namespace {

// This bounds the time a no can take, since every change tried from a situation costs a new Reach.
constexpr int PATIENCE = 400;  // situations looked into
constexpr int ROPE_LENGTH = 7;
constexpr int PUSHES_FOR_NOTHING = 3;  // in a row

// The level as the player has changed it so far.
struct Situation {
    Terrain terrain;
    Spot player;
    Supplies supplies;
    // Bombs and ropes leave this at 0, so what they lead to must be progress to be kept. A push
    // gets more patience, as a block may have to move several cells before it opens a way.
    int idlePushes = 0;
    std::vector<Spot> withinReach;
};

// Best first: the situation that has come nearest to the goal is changed further, in every way. A change is kept when
// it leads somewhere new, or with more supplies left than before.
class Search {
public:
    // Starting from -1 makes the first visit to a cell count as progress even with no supplies
    // left.
    Search(const Terrain& terrain, Spot goal) : goal_(goal), mostSuppliesAt_(terrain.cellCount(), -1) {}

    bool run(Situation start) {
        // If the goal is within reach on foot, this already sets found_ and the loop does not run.
        consider(std::move(start));
        for (int tries = 0; tries < PATIENCE && !found_ && !waiting_.empty(); ++tries) {
            const Situation now = std::move(waiting_.extract(waiting_.begin()).mapped());
            for (const Spot spot : now.withinReach) {
                if (!found_ && now.terrain.isGround(spot)) changeFrom(spot, now);
            }
        }
        return found_;
    }

private:
    void changeFrom(Spot spot, const Situation& now) {
        for (const int facing : {-1, 1}) push(spot, facing, now);
        if (now.supplies.bombs > 0) bomb(spot, now);
        if (now.supplies.ropes == 0) return;
        layRope(spot, spot, UP, now);
        for (const Spot edge : {spot + Spot{-1, 0}, spot + Spot{1, 0}}) {
            if (!now.terrain.isGround(edge)) layRope(spot, edge, DOWN, now);
        }
    }

    void push(Spot spot, int facing, const Situation& now) {
        const Spot block = spot + Spot{facing, 0};
        Spot target = block + Spot{facing, 0};
        const Terrain& terrain = now.terrain;
        if (!terrain.holds(block, PUSHABLE) || terrain.holds(block + UP, PUSHABLE) || terrain.holds(target, SOLID)) {
            return;
        }
        // The player ends in the cell that the block has left.
        Situation next{terrain, block, now.supplies, now.idlePushes + 1};
        next.terrain.removeSolid(block);
        while (!terrain.holds(target + DOWN, SOLID | ABYSS)) target = target + DOWN;
        // The block has dropped to the last cell above something solid: pushed to (6, 3) with a
        // solid at (6, 6), it lands at (6, 5).
        next.terrain.add(target, SOLID | PUSHABLE);
        consider(std::move(next));
    }

    // A bomb on the floor clears three columns, from the cell above it to the second below.
    void bomb(Spot spot, const Situation& now) {
        // The player stays at the same spot, and if the floor is gone, the new Reach begins with
        // the fall from there.
        Situation next{now.terrain, spot, {now.supplies.bombs - 1, now.supplies.ropes}};
        for (int y = spot.y - 1; y <= spot.y + 2; ++y) {
            for (int x = spot.x - 1; x <= spot.x + 1; ++x) {
                if (!now.terrain.holds({x, y}, BOMB_PROOF)) next.terrain.removeSolid({x, y});
            }
        }
        consider(std::move(next));
    }

    void layRope(Spot spot, Spot from, Spot direction, const Situation& now) {
        if (!now.terrain.isOpen(from) || !now.terrain.isOpen(from + direction)) return;
        Situation next{now.terrain, spot, {now.supplies.bombs, now.supplies.ropes - 1}};
        // Going up from row 9, a rope fills rows 9 to 3, or only 9 to 6 if row 5 is solid.
        for (int length = 0; length < ROPE_LENGTH && now.terrain.isOpen(from); ++length, from = from + direction) {
            next.terrain.add(from, LADDER);
        }
        consider(std::move(next));
    }

    void consider(Situation situation) {
        situation.withinReach = Reach(situation.terrain, situation.player).spots();
        const int supplies = situation.supplies.bombs + situation.supplies.ropes;
        bool isProgress = false;
        int distance = std::numeric_limits<int>::max();
        for (const Spot spot : situation.withinReach) {
            distance = std::min(distance, std::abs(spot.x - goal_.x) + std::abs(spot.y - goal_.y));
            int& most = mostSuppliesAt_[situation.terrain.indexOf(spot)];
            // One cell reached with more left than ever before is enough. Reaching it again with
            // as many is not.
            isProgress |= supplies > most;
            most = std::max(most, supplies);
        }
        found_ |= distance == 0;
        if (isProgress) situation.idlePushes = 0;
        // The first two idle pushes in a row are kept and the third is dropped.
        if (isProgress || (situation.idlePushes > 0 && situation.idlePushes < PUSHES_FOR_NOTHING)) {
            waiting_.emplace(distance, std::move(situation));
        }
    }

    Spot goal_;
    bool found_ = false;
    std::vector<int> mostSuppliesAt_;
    std::multimap<int, Situation> waiting_;
};

}  // namespace

bool findWay(const Terrain& terrain, Spot start, Spot goal, Supplies supplies) {
    return Search(terrain, goal).run({terrain, start, supplies});
}

}  // namespace umberlok::crossing
