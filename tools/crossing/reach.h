#pragma once

#include <vector>

#include "crossing/moves.h"

namespace umberlok::crossing {

// Every cell in which a player who is let go at one place can come to rest, unharmed and without changing the terrain.
class Reach {
public:
    Reach(const Terrain& terrain, Spot start);

    bool includes(Spot spot) const { return reached_[terrain_.indexOf(spot)]; }
    const std::vector<Spot>& spots() const { return spots_; }

private:
    void explore(Spot from);
    void riseAndSink(Spot from);
    void tryMove(const Move& move, Spot from, int facing);
    void fall(Spot from, int safeCells);
    bool canHoldOn(Spot spot) const;
    void add(Spot spot);

    const Terrain& terrain_;
    std::vector<bool> reached_;
    std::vector<Spot> spots_;
};

}  // namespace umberlok::crossing
