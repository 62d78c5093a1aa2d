#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <string_view>

#include "engine/picture.h"

namespace umberlok {

class Instance;
struct CollisionHandler;

// The events that go only to the kinds that handle them, so that the rest cost nothing.
enum class Event { BeginStep, Alarm, Key, Mouse, Pad, Step, LeftRoom, Collision, EndStep, DrawScreen, AnimationEnd };
inline constexpr std::size_t EVENT_COUNT = static_cast<std::size_t>(Event::AnimationEnd) + 1;

// What a kind says of itself in DEFINE_KIND. Whatever it leaves unsaid it takes from its base.
struct KindTraits {
    Picture picture;
    int depth = 0;
    int order = 0;
    bool visible = true;
    bool fixed = false;
    bool persistent = false;
};

// What the engine knows of a class of instances.
struct KindInfo {
    static constexpr std::size_t DEEPEST_LEVEL = 10;

    std::string_view name;
    const KindInfo* base = nullptr;
    int number = -1;                                    // its place among allKinds()
    int level = 0;                                      // how many bases lie under it
    std::array<const KindInfo*, DEEPEST_LEVEL> line{};  // its bases by level, and itself
    KindTraits traits;
    std::bitset<EVENT_COUNT> events;
    std::span<const CollisionHandler> collisions;
    std::unique_ptr<Instance> (*make)() = nullptr;

    bool isA(const KindInfo& other) const { return line[other.level] == &other; }
    bool handles(Event event) const { return events[static_cast<std::size_t>(event)]; }
};

namespace detail {
template <class T>
inline constinit KindInfo kindStorage{};
}

template <class T>
constexpr const KindInfo& kindOf() {
    return detail::kindStorage<T>;
}

std::span<const KindInfo* const> allKinds();  // sorted by name
const KindInfo* findKind(std::string_view name);

}  // namespace umberlok
