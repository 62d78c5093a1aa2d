/*
 * Owns the instances and keeps raw pointers to them in lists by kind, event and animation, plus
 * the cell index. spawn() makes and lists one, runs create(), then moves a fixed one from its
 * kinds' loose lists into the index. remove() only marks it and corrects the counts; the object
 * and its list entries stay until sweep(), so a loop over a list may destroy its members. sweep()
 * itself must not run inside such a loop.
 */
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace umberlok {

World::World() : members_(allKinds().size()) {}

void World::failUndefinedKind() {
    throw std::logic_error("a class is used as a kind but has no DEFINE_KIND");
}

template <class Change>
void World::changeMembers(const Instance& instance, Change change) {
    // Runs from the instance's own kind up to its last base, so asking for a base kind also finds
    // those built on it.
    for (const KindInfo* kind = instance.kind_; kind; kind = kind->base) change(members_[kind->number]);
}

bool World::isScenery(const KindInfo& kind) {
    return kind.traits.fixed && !kind.handles(Event::Step) && !kind.handles(Event::AnimationEnd);
}

Instance& World::spawn(const KindInfo& kind, double x, double y) {
    if (kind.number < 0) failUndefinedKind();
    if (!kind.make) throw std::logic_error(std::string(kind.name) + " is only a base for other kinds");

    Instance& instance = *instances_.emplace_back(kind.make());
    instance.kind_ = &kind;
    instance.id_ = nextId_++;
    instance.x = x;
    instance.y = y;
    instance.picture = kind.traits.picture;
    instance.depth = kind.traits.depth;
    instance.visible = kind.traits.visible;
    enlist(instance);
    instance.create();
    // Filed only now, since its creation may have moved it or chosen its picture.
    if (kind.traits.fixed && !instance.destroyed_) file(instance);
    return instance;
}

void World::enlist(Instance& instance) {
    changeMembers(instance, [&](Members& members) {
        members.all.push_back(&instance);
        members.loose.push_back(&instance);
    });
    const KindInfo& kind = *instance.kind_;
    for (std::size_t event = 0; event < EVENT_COUNT; ++event) {
        if (!kind.events[event]) continue;
        List& list = listeners_[event];
        // A higher order at the back means the newcomer belongs earlier: order 2 after order 5
        // marks the list for listeners() to sort.
        if (!list.empty() && list.back()->kind_->traits.order > kind.traits.order) unsorted_[event] = true;
        list.push_back(&instance);
    }
    if (!isScenery(kind)) animated_.push_back(&instance);
    setPresent(instance, true);
}

void World::file(Instance& instance) {
    index_.insert(instance);
    changeMembers(instance, [&](Members& members) {
        // Searched from the back, where a new instance stands. base() points one past the match,
        // hence the - 1, and the instance must be in the list.
        members.loose.erase(std::find(members.loose.rbegin(), members.loose.rend(), &instance).base() - 1);
        ++members.filed;
    });
}

void World::refile(Instance& instance) {
    if (!instance.filed_) return;
    index_.erase(instance);
    index_.insert(instance);
}

void World::setPresent(Instance& instance, bool present) {
    if (instance.present_ == present) return;
    instance.present_ = present;
    // runPhase() skips an instance whose joinedPhase_ is the running phase, so one switched off
    // and on again within a phase waits for the next.
    instance.joinedPhase_ = phase_;
    changeMembers(instance, [&](Members& members) { members.present += present ? 1 : -1; });
}

void World::remove(Instance& instance) {
    instance.destroyed_ = true;
    setPresent(instance, false);
    changeMembers(instance, [&](Members& members) {
        members.needsSweep = true;
        // Read before index_.erase() clears filed_. A repeated removal finds it false and lowers
        // no count twice.
        if (instance.filed_) --members.filed;
    });
    if (instance.filed_) index_.erase(instance);
    needsSweep_ = true;
}

void World::deactivateAllExcept(const Instance& keeper) {
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may add to the list
    for (std::size_t i = 0, count = instances_.size(); i < count; ++i) {
        // The object keeps its address when a handler's spawn makes instances_ grow, and the count
        // taken beforehand leaves such newcomers active.
        Instance& instance = *instances_[i];
        if (&instance == &keeper || !instance.present_) continue;
        setPresent(instance, false);
        instance.onDeactivate();
    }
}

void World::activateAll() {
    for (const auto& instance : instances_) setPresent(*instance, !instance->destroyed_);
}

const World::List& World::listeners(Event event) {
    const auto number = static_cast<std::size_t>(event);
    if (unsorted_[number]) {
        // Stable, so that listeners of equal order stay in order of creation.
        std::ranges::stable_sort(listeners_[number], {},
                                 [](const Instance* each) { return each->kind_->traits.order; });
        unsorted_[number] = false;
    }
    return listeners_[number];
}

void World::sweep() {
    if (!std::exchange(needsSweep_, false)) return;
    const auto isDestroyed = [](const auto& instance) { return instance->destroyed_; };
    for (Members& members : members_) {
        if (!std::exchange(members.needsSweep, false)) continue;
        std::erase_if(members.all, isDestroyed);
        std::erase_if(members.loose, isDestroyed);
    }
    for (List& list : listeners_) std::erase_if(list, isDestroyed);
    std::erase_if(animated_, isDestroyed);
    // Freed last, since the tests above read destroyed_ through raw pointers to these objects.
    std::erase_if(instances_, isDestroyed);
}

void World::clear(bool keepPersistent) {
    for (const auto& instance : instances_) {
        if (!instance->destroyed_ && !(keepPersistent && instance->kind_->traits.persistent)) remove(*instance);
    }
    sweep();
    // Persistent instances that were deactivated come back too.
    activateAll();
}

void World::checkIndex() const {
    for (const auto& instance : instances_) {
        if (SpatialIndex::isFiledRightly(*instance)) continue;
        throw std::logic_error(std::string(instance->kind_->name) +
                               " is fixed, but has moved or grown without placeAt()");
    }
}

}  // namespace umberlok
