#pragma once

#include <algorithm>
#include <forward_list>
#include <vector>

#include "engine/instance.h"

namespace umberlok {

// Fixed instances by the cells that they cover. The grid wraps round, so it takes any coordinate.
class SpatialIndex {
public:
    static constexpr Rect cellsOf(const Rect& area) {
        return {area.left >> CELL_BITS, area.top >> CELL_BITS, area.right >> CELL_BITS, area.bottom >> CELL_BITS};
    }
    static constexpr std::int64_t cellCount(const Rect& area) {
        const Rect cells = cellsOf(area);
        return std::int64_t{cells.right - cells.left + 1} * (cells.bottom - cells.top + 1);
    }

    void insert(Instance& instance);
    void erase(Instance& instance);
    static bool isFiledRightly(const Instance& instance);

    // Visits, once each and in no particular order, the instances filed in the cells that an area touches.
    template <class Visit>
    void forEachNear(const Rect& area, Visit visit) const {
        const Rect cells = cellsOf(area);
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                buckets_[bucketOf(column, row)].forEach([&](Instance& instance) {
                    // Only the first cell that it shares with the area counts, which also rules out wrapped neighbours.
                    const Rect& own = instance.cells_;
                    const bool first = column == std::max(own.left, cells.left) && row == std::max(own.top, cells.top);
                    if (first && own.contains(column, row)) visit(instance);
                });
            }
        }
    }

private:
    // Most cells hold one instance or none. That one is kept in the grid itself, which saves a query a trip to memory.
    class Bucket {
    public:
        void add(Instance& instance);
        void remove(Instance& instance);

        template <class Visit>
        void forEach(Visit visit) const {
            if (one_) visit(*one_);
            for (Instance* instance : others_) visit(*instance);
        }

    private:
        Instance* one_ = nullptr;
        std::forward_list<Instance*> others_;
    };

    static constexpr int CELL_BITS = 4;
    static constexpr int COLUMNS = 64;
    static constexpr int ROWS = 512;

    static constexpr std::size_t bucketOf(int column, int row) {
        return (row & (ROWS - 1)) * COLUMNS + (column & (COLUMNS - 1));
    }
    template <class Change>
    void changeBuckets(const Rect& cells, Change change);

    std::vector<Bucket> buckets_ = std::vector<Bucket>(COLUMNS * ROWS);
};

}  // namespace umberlok
