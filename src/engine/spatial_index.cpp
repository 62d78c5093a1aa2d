/*
 * Files instances under the grid cells that their picture and mask cover, so that a query need
 * look only at nearby buckets. insert() stores those cells in the instance and erase() walks the
 * stored ones, so it finds every entry even after the instance has moved. An instance must
 * therefore be erased before it is inserted again.
 */
#include "engine/spatial_index.h"

namespace umberlok {
namespace {

// All that a query or the view can find of an instance: its picture and its mask.
Rect extentOf(const Instance& instance) {
    const int x = toPixel(instance.x);
    const int y = toPixel(instance.y);
    if (!instance.picture) return {x, y, x, y};
    const int left = x - instance.picture->originX;
    const int top = y - instance.picture->originY;
    const Rect mask = instance.bounds();
    return {std::min(left, mask.left), std::min(top, mask.top), std::max(left + instance.width() - 1, mask.right),
            std::max(top + instance.height() - 1, mask.bottom)};
}

}  // namespace

void SpatialIndex::Bucket::add(Instance& instance) {
    if (one_) others_.push_front(one_);
    one_ = &instance;
}

void SpatialIndex::Bucket::remove(Instance& instance) {
    if (one_ == &instance) one_ = nullptr;
    others_.remove(&instance);
}

template <class Change>
void SpatialIndex::changeBuckets(const Rect& cells, Change change) {
    // Beyond 64 columns or 512 rows the grid wraps onto buckets already visited. The walk stops
    // there, so columns 0 to 99 visit only 0 to 63 and no bucket takes the instance twice.
    for (int row = cells.top; row <= std::min(cells.bottom, cells.top + ROWS - 1); ++row) {
        for (int column = cells.left; column <= std::min(cells.right, cells.left + COLUMNS - 1); ++column) {
            change(buckets_[bucketOf(column, row)]);
        }
    }
}

void SpatialIndex::insert(Instance& instance) {
    instance.cells_ = cellsOf(extentOf(instance));
    instance.filed_ = true;
    changeBuckets(instance.cells_, [&](Bucket& bucket) { bucket.add(instance); });
}

void SpatialIndex::erase(Instance& instance) {
    instance.filed_ = false;
    changeBuckets(instance.cells_, [&](Bucket& bucket) { bucket.remove(instance); });
}

bool SpatialIndex::isFiledRightly(const Instance& instance) {
    if (!instance.filed_ || !instance.picture) return true;
    const Rect cells = cellsOf(instance.bounds());
    return instance.cells_.contains(cells.left, cells.top) && instance.cells_.contains(cells.right, cells.bottom);
}

}  // namespace umberlok
