/*
 * Answers which instances of a kind touch an area, a line or another instance, and which are
 * nearest, first or present at all. Questions about masks become a Shape; forEachTouching picks
 * the candidates, touches decides on each, and oldestTouching or allTouching puts the hits in
 * order of id. The other queries walk the kind's member list or read its count. Lists may hold
 * instances that are not present, so each walk has to skip them.
 */
#include "engine/query.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/runtime.h"

namespace umberlok {
namespace {

// A mask where it stands in the room: its rectangle, or the disc inside that.
struct Shape {
    Rect bounds;
    // 0 stands for a rectangle.
    int radius = 0;

    // The middle of the inclusive edges: for radius 8 and edges -8 to 7 it is -0.5.
    Point centre() const { return {bounds.left + radius - 0.5, bounds.top + radius - 0.5}; }

    bool discTouches(const Rect& area) const {
        const Point middle = centre();
        // Clamping the centre to the area gives the area's nearest point. The area must not be
        // empty, as clamp needs its bounds in order.
        return pointDistance(middle.x, middle.y, std::clamp<double>(middle.x, area.left, area.right),
                             std::clamp<double>(middle.y, area.top, area.bottom)) <= radius;
    }

    bool overlaps(const Shape& other) const {
        // Two rectangles count as overlapping without a test here, because touches has already
        // compared the bounds.
        if (radius == 0) return other.radius == 0 || other.discTouches(bounds);
        if (other.radius == 0) return discTouches(other.bounds);
        return pointDistance(centre().x, centre().y, other.centre().x, other.centre().y) <= radius + other.radius;
    }
};

Shape shapeOf(const Instance& instance, Point at) {
    return {instance.boundsAt(at.x, at.y), instance.discRadius()};
}

bool touches(const Instance& instance, const Shape& shape) {
    if (!instance.picture) return false;
    const Rect bounds = instance.bounds();
    // The cheap test on rectangles comes first and settles most of the work; overlaps depends on
    // it.
    if (!bounds.overlaps(shape.bounds) || bounds.empty()) return false;
    return shape.overlaps({bounds, instance.discRadius()});
}

// Visits the instances of a kind that overlap a shape, in no particular order.
template <class Visit>
void forEachTouching(const KindInfo& kind, const Shape& shape, const Instance* except, Visit visit) {
    const World& world = runtime().world();
    const World::Members& members = world.members(kind);
    if (members.present == 0 || shape.bounds.empty()) return;

    const auto consider = [&](Instance& instance) {
        if (instance.present() && &instance != except && touches(instance, shape)) visit(instance);
    };
    // Takes the cheaper way: a shape over 6 cells with 4 filed members walks the members, while
    // one over 2 cells asks the index.
    if (SpatialIndex::cellCount(shape.bounds) >= members.filed) {
        for (Instance* instance : members.all) consider(*instance);
        return;
    }
    // Loose members are visited separately, so that the walk through the index does not have to
    // supply them.
    for (Instance* instance : members.loose) consider(*instance);
    world.index().forEachNear(shape.bounds, [&](Instance& instance) {
        // The index holds instances of other kinds too.
        if (instance.kind().isA(kind)) consider(instance);
    });
}

Instance* oldestTouching(const KindInfo& kind, const Shape& shape, const Instance* except) {
    Instance* oldest = nullptr;
    forEachTouching(kind, shape, except, [&](Instance& instance) {
        // Ids grow with every creation, so the smallest is the oldest. Choosing by id makes the
        // answer independent of the order of the visits.
        if (!oldest || instance.id() < oldest->id()) oldest = &instance;
    });
    return oldest;
}

std::vector<Instance*> allTouching(const KindInfo& kind, const Shape& shape, const Instance* except) {
    std::vector<Instance*> found;
    forEachTouching(kind, shape, except, [&](Instance& instance) { found.push_back(&instance); });
    // Candidates arrive in no fixed order; sorting by id gives callers the oldest first.
    std::ranges::sort(found, {}, &Instance::id);
    return found;
}

bool lineTouches(const Instance& instance, Point from, Point to) {
    const double dx = toPixel(to.x) - toPixel(from.x);
    const double dy = toPixel(to.y) - toPixel(from.y);
    // One step per pixel along the longer axis: from (0, 0) to (4, 2) there are 4 steps and 5
    // points tested. The minimum of 1 avoids a division by zero when both ends fall on one pixel.
    const double steps = std::max({std::abs(dx), std::abs(dy), 1.0});
    for (int i = 0; i <= steps; ++i) {
        const int x = toPixel(toPixel(from.x) + dx * i / steps);
        const int y = toPixel(toPixel(from.y) + dy * i / steps);
        // Each point is tested as a rectangle of a single pixel, so discs are judged by their
        // round shape.
        if (touches(instance, {{x, y, x, y}})) return true;
    }
    return false;
}

Rect boundsOrOrigin(const Instance& instance) {
    // Without a picture there is no mask, and the single pixel at its position stands in for it.
    return instance.picture ? instance.bounds() : query::between(instance.x, instance.y, instance.x, instance.y);
}

const World::List& listOf(const KindInfo& kind) {
    return runtime().world().members(kind).all;
}

}  // namespace

Rect query::between(double x1, double y1, double x2, double y2) {
    // The corners may come in any order; sorting them keeps the rectangle from being empty.
    return {toPixel(std::min(x1, x2)), toPixel(std::min(y1, y2)), toPixel(std::max(x1, x2)), toPixel(std::max(y1, y2))};
}

Instance* query::inRect(const KindInfo& kind, const Rect& area, const Instance* except) {
    return oldestTouching(kind, {area}, except);
}

Instance* query::onLine(const KindInfo& kind, Point from, Point to, const Instance* except) {
    const Rect area = between(from.x, from.y, to.x, to.y);
    // A level or upright line fills its rectangle completely, so the rectangle test is already
    // exact.
    if (area.left == area.right || area.top == area.bottom) return inRect(kind, area, except);
    // The rectangle narrows down the candidates, and as they come oldest first, the first one on
    // the line is the answer.
    for (Instance* instance : allTouching(kind, {area}, except)) {
        if (lineTouches(*instance, from, to)) return instance;
    }
    return nullptr;
}

Instance* query::meeting(const KindInfo& kind, const Instance& self, Point at) {
    // The mask is tried at the given point without moving the instance, which is left out so that
    // it cannot meet itself.
    return oldestTouching(kind, shapeOf(self, at), &self);
}

Instance* query::nearest(const KindInfo& kind, Point to) {
    Instance* best = nullptr;
    double bestSquare = 0;
    for (Instance* instance : listOf(kind)) {
        if (!instance->present()) continue;
        // Measured between positions, not masks. Squares order the same way as distances, so no
        // root is needed; on a tie the earlier one in the list stays.
        const double square = (instance->x - to.x) * (instance->x - to.x) + (instance->y - to.y) * (instance->y - to.y);
        if (!best || square < bestSquare) {
            best = instance;
            bestSquare = square;
        }
    }
    return best;
}

Instance* query::first(const KindInfo& kind, bool exactly) {
    for (Instance* instance : listOf(kind)) {
        // With exactly set, instances of kinds built on this one are passed over.
        if (instance->present() && (!exactly || &instance->kind() == &kind)) return instance;
    }
    return nullptr;
}

std::vector<Instance*> query::all(const KindInfo& kind) {
    // A copy, so the caller's list stays as it is when the world's own list changes.
    std::vector<Instance*> instances = listOf(kind);
    std::erase_if(instances, [](const Instance* instance) { return !instance->present(); });
    return instances;
}

std::vector<Instance*> query::allInRect(const KindInfo& kind, const Rect& area) {
    return allTouching(kind, {area}, nullptr);
}

std::vector<Instance*> query::allMeeting(const KindInfo& kind, const Instance& self) {
    return allTouching(kind, shapeOf(self, {self.x, self.y}), &self);
}

int query::count(const KindInfo& kind) {
    return runtime().world().members(kind).present;
}

double query::distance(const KindInfo& kind, const Instance& from) {
    // Stays the answer when no other instance of the kind is present.
    double smallest = FAR_AWAY;
    for (const Instance* instance : listOf(kind)) {
        if (instance->present() && instance != &from) smallest = std::min(smallest, distanceBetween(from, *instance));
    }
    return smallest;
}

void query::shuffle(std::vector<Instance*>& instances) {
    for (std::size_t left = instances.size(); left > 1; --left) {
        // Swaps the last open place with a random one up to and including itself, then closes it.
        // The random index has to be below left.
        std::swap(instances[left - 1], instances[static_cast<std::size_t>(random(static_cast<double>(left)))]);
    }
}

double distanceBetween(const Instance& one, const Instance& other) {
    const Rect a = boundsOrOrigin(one);
    const Rect b = boundsOrOrigin(other);
    // The gap on each axis, 0 where they overlap: edges 0 to 9 and 15 to 20 give 15 - 9 = 6. Gaps
    // on both axes combine into the diagonal.
    return pointDistance(0, 0, std::max({0, a.left - b.right, b.left - a.right}),
                         std::max({0, a.top - b.bottom, b.top - a.bottom}));
}

}  // namespace umberlok
