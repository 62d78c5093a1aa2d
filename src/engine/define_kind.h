#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/instance.h"

// Makes a class known to the engine as a kind built on Base, the nearest of its bases that is a kind too. It stands
// once, in the kind's own .cpp file, and goes on with any calls of KindBuilder:
//
//     DEFINE_KIND(oBat, oEnemy).picture(sBatHang);
#define DEFINE_KIND(Self, Base) \
    [[maybe_unused]] static const auto Self##Definition = ::umberlok::KindBuilder<Self, Base>(#Self)

namespace umberlok {

struct CollisionHandler {
    const KindInfo* partner = nullptr;
    std::function<void(Instance& self, Instance& partner)> run;
};

namespace detail {

// A kind as its DEFINE_KIND left it. Bases may be defined later, so inheritance is worked out on first use.
struct KindDefinition {
    KindInfo* info = nullptr;
    std::optional<Picture> picture;
    std::optional<int> depth;
    std::optional<int> order;
    std::optional<bool> visible;
    std::optional<bool> fixed;
    std::optional<bool> persistent;
    std::vector<CollisionHandler> collisions;
};

KindDefinition& defineKind(KindInfo& info, std::string_view name, const KindInfo& base);

// A handler that no class below Instance declares is still a member of Instance, which its pointer's type tells.
template <class Owner, class... Parameters>
constexpr bool isOverridden(void (Owner::*)(Parameters...)) {
    return !std::is_same_v<Owner, Instance>;
}

}  // namespace detail

template <class Self, class Base>
class KindBuilder {
    static_assert(std::is_base_of_v<Base, Self> && std::is_base_of_v<Instance, Base>);

public:
    explicit KindBuilder(std::string_view name)
        : definition_(detail::defineKind(detail::kindStorage<Self>, name, kindOf<Base>())) {
        if constexpr (std::is_default_constructible_v<Self>) {
            definition_.info->make = [] { return std::unique_ptr<Instance>(new Self); };
        }
        note(Event::BeginStep, detail::isOverridden(&Self::beginStep));
        note(Event::Alarm, detail::isOverridden(&Self::onAlarm));
        note(Event::Key, detail::isOverridden(&Self::onKey));
        note(Event::Mouse, detail::isOverridden(&Self::onMouse));
        note(Event::Pad, detail::isOverridden(&Self::onPad));
        note(Event::Step, detail::isOverridden(&Self::step));
        note(Event::LeftRoom, detail::isOverridden(&Self::leftRoom));
        note(Event::EndStep, detail::isOverridden(&Self::endStep));
        note(Event::DrawScreen, detail::isOverridden(&Self::drawScreen));
        note(Event::AnimationEnd, detail::isOverridden(&Self::animationEnd));
    }

    // What an instance starts with.
    KindBuilder& picture(Picture picture) { return set(definition_.picture, picture); }
    KindBuilder& depth(int depth) { return set(definition_.depth, depth); }
    KindBuilder& visible(bool visible) { return set(definition_.visible, visible); }

    // Within each phase of a frame, lower orders go first. Most kinds keep 0.
    KindBuilder& order(int order) { return set(definition_.order, order); }

    // A fixed instance stays where it was created, or is moved with placeAt(). It is filed by cell, so that queries do
    // not scan it, and is drawn only near the view. For whatever a level holds by the dozen.
    KindBuilder& fixed(bool fixed = true) { return set(definition_.fixed, fixed); }

    // Outlives its room.
    KindBuilder& persistent() { return set(definition_.persistent, true); }

    // Calls the handler once a frame for each overlapping instance of its parameter's kind. A derived kind inherits it,
    // and changes it by overriding the function or by naming another for the same partner.
    template <class Owner, class Partner>
    KindBuilder& meets(void (Owner::*handler)(Partner&)) {
        definition_.collisions.push_back(
            {&kindOf<std::remove_const_t<Partner>>(), [handler](Instance& self, Instance& partner) {
                 (static_cast<Self&>(self).*handler)(static_cast<Partner&>(partner));
             }});
        return *this;
    }

private:
    void note(Event event, bool handled) { definition_.info->events[static_cast<std::size_t>(event)] = handled; }

    template <class T>
    KindBuilder& set(std::optional<T>& trait, T value) {
        trait = value;
        return *this;
    }

    detail::KindDefinition& definition_;
};

}  // namespace umberlok
