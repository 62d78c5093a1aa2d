/*
 * Collects the definition of each kind and, on the first call of allKinds, turns them into
 * finished descriptions. Finishing works out every level first, then goes from the bases upwards,
 * since a kind copies its line, traits and collision handlers from a base that must already be
 * complete. Last comes the sorting by name, on which findKind relies. Kinds defined after that
 * first call do not appear in the list.
 */
#include "engine/kind.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

#include "engine/define_kind.h"

namespace umberlok {
namespace {

using detail::KindDefinition;

// Built on first use, so it is ready even for calls during static initialisation. A deque, because
// defineKind hands out references that must survive later additions.
std::deque<KindDefinition>& definitions() {
    static std::deque<KindDefinition> all;
    return all;
}

// Counts the steps down to Instance: a kind built on a kind built on Instance gets 2. A base that
// is not Instance and has no base itself was never defined, which ends in an exception.
int levelOf(const KindInfo& kind) {
    if (&kind == &kindOf<Instance>()) return 0;
    if (!kind.base->base && kind.base != &kindOf<Instance>()) {
        throw std::logic_error("the base of " + std::string(kind.name) + " has no DEFINE_KIND");
    }
    return levelOf(*kind.base) + 1;
}

void inheritCollisions(KindDefinition& definition) {
    const auto inherited = definition.info->base->collisions;
    std::vector<CollisionHandler> handlers(inherited.begin(), inherited.end());
    for (const CollisionHandler& own : definition.collisions) {
        // A handler for the same partner replaces the inherited one; for a new partner it is
        // added.
        const auto same = std::ranges::find(handlers, own.partner, &CollisionHandler::partner);
        if (same != handlers.end()) {
            *same = own;
        } else {
            handlers.push_back(own);
        }
    }

    // The handler for a kind goes before the one for a kind built on it.
    for (auto handler = handlers.begin(); handler != handlers.end(); ++handler) {
        // Finds the first earlier handler whose partner is this one's partner or is built on it.
        // The rotation then moves this handler in front of it and keeps the rest in order; with no
        // such handler nothing moves.
        const auto derived = std::find_if(handlers.begin(), handler, [&](const CollisionHandler& earlier) {
            const KindInfo* kind = earlier.partner;
            while (kind && kind != handler->partner) kind = kind->base;
            return kind != nullptr;
        });
        std::rotate(derived, handler, handler + 1);
    }
    definition.collisions = std::move(handlers);
    // The span points into the definition's own vector, so it is set after the move, and the
    // vector must not change afterwards.
    definition.info->collisions = definition.collisions;
    definition.info->events[static_cast<std::size_t>(Event::Collision)] = !definition.collisions.empty();
}

void inherit(KindDefinition& definition) {
    KindInfo& kind = *definition.info;
    const KindTraits& base = kind.base->traits;
    kind.line = kind.base->line;
    // A level of 10 or more makes at() throw, as the line has room for levels 0 to 9.
    kind.line.at(kind.level) = &kind;
    kind.traits = {.picture = definition.picture.value_or(base.picture),
                   .depth = definition.depth.value_or(base.depth),
                   .order = definition.order.value_or(base.order),
                   .visible = definition.visible.value_or(base.visible),
                   .fixed = definition.fixed.value_or(base.fixed),
                   .persistent = definition.persistent.value_or(base.persistent)};
    inheritCollisions(definition);
}

std::vector<const KindInfo*> finishKinds() {
    KindInfo& root = detail::kindStorage<Instance>;
    root.name = "Instance";
    root.line[0] = &root;
    root.make = [] { return std::make_unique<Instance>(); };

    std::vector<KindDefinition*> basesFirst;
    std::vector<KindInfo*> byName{&root};
    for (KindDefinition& definition : definitions()) {
        definition.info->level = levelOf(*definition.info);
        basesFirst.push_back(&definition);
        byName.push_back(definition.info);
    }
    // Sorted by level, each base is finished before the kinds that copy from it.
    std::ranges::sort(basesFirst, {}, [](const KindDefinition* definition) { return definition->info->level; });
    for (KindDefinition* definition : basesFirst) inherit(*definition);

    std::ranges::sort(byName, {}, &KindInfo::name);
    for (int number = 0; KindInfo * kind : byName) kind->number = number++;
    return {byName.begin(), byName.end()};
}

}  // namespace

KindDefinition& detail::defineKind(KindInfo& info, std::string_view name, const KindInfo& base) {
    // A base that is already set marks the kind as defined.
    if (info.base) throw std::logic_error(std::string(name) + " has more than one DEFINE_KIND");
    info.name = name;
    info.base = &base;
    return definitions().emplace_back(KindDefinition{.info = &info});
}

std::span<const KindInfo* const> allKinds() {
    static const std::vector<const KindInfo*> kinds = finishKinds();
    return kinds;
}

const KindInfo* findKind(std::string_view name) {
    const auto kinds = allKinds();
    const auto found = std::ranges::lower_bound(kinds, name, {}, &KindInfo::name);
    // The search yields the first name not less than the one sought, which may be a different name
    // or the end.
    return found != kinds.end() && (*found)->name == name ? *found : nullptr;
}

}  // namespace umberlok
