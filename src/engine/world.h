#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/instance.h"
#include "engine/spatial_index.h"

namespace umberlok {

// The instances of the current room, listed by kind, by event and by cell. Every list is in order of creation, and
// keeps its destroyed members until sweep().
class World {
public:
    using List = std::vector<Instance*>;

    // The instances of one kind and of the kinds built on it.
    struct Members {
        List all;
        List loose;  // those that are not in the index
        int present = 0;
        int filed = 0;
        bool needsSweep = false;
    };

    World();

    Instance& spawn(const KindInfo& kind, double x, double y);
    void remove(Instance& instance);
    void refile(Instance& instance);
    void deactivateAllExcept(const Instance& keeper);
    void activateAll();

    void sweep();                     // frees what was destroyed
    void clear(bool keepPersistent);  // frees everything, without running a handler
    void checkIndex() const;          // throws when a fixed instance has been moved behind the index's back

    const Members& members(const KindInfo& kind) const {
        if (kind.number < 0) failUndefinedKind();
        return members_[kind.number];
    }
    const SpatialIndex& index() const { return index_; }
    const List& listeners(Event event);
    const List& animated() const { return animated_; }

    // A fixed instance that watches neither its step nor its animation is animated only when it is drawn.
    static bool isScenery(const KindInfo& kind);

    // Runs one phase of a frame. What is created or reactivated meanwhile waits for the next phase.
    template <class Run>
    void runPhase(const List& list, Run run) {
        const std::uint64_t phase = ++phase_;
        // NOLINTNEXTLINE(modernize-loop-convert): the list may grow, and move, meanwhile
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            Instance& instance = *list[i];
            if (instance.present_ && instance.joinedPhase_ != phase) run(instance);
        }
    }

private:
    [[noreturn]] static void failUndefinedKind();
    template <class Change>
    void changeMembers(const Instance& instance, Change change);
    void enlist(Instance& instance);
    void file(Instance& instance);
    void setPresent(Instance& instance, bool present);

    std::vector<std::unique_ptr<Instance>> instances_;
    std::vector<Members> members_;
    std::array<List, EVENT_COUNT> listeners_;
    std::bitset<EVENT_COUNT> unsorted_;
    List animated_;
    SpatialIndex index_;
    std::uint64_t nextId_ = 1;
    std::uint64_t phase_ = 0;
    bool needsSweep_ = false;
};

}  // namespace umberlok
