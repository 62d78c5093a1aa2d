/*
 * Checks the state of the running game and throws on the first thing amiss. Watch tests positions
 * and the total number of things, and notes new kinds and rooms in the shared sightings. LeakWatch
 * compares counts over time, so it needs one look per frame within a single room.
 */
#include "soak/watch.h"

#include <stdexcept>

#include "engine/runtime.h"
#include "platform/renderer.h"

namespace umberlok::soak {
namespace {

// Several times what the fullest room holds.
constexpr std::size_t MOST_INSTANCES = 20000;
constexpr int FRAMES_A_COUNT = 10;

void require(bool holds, std::string_view subject, const char* complaint) {
    if (!holds) throw std::runtime_error(std::string(subject) + complaint);
}

}  // namespace

void paintScreen() {
    static Renderer renderer;
    renderer.render(runtime().drawList());
}

void Watch::look() {
    const auto& instances = runtime().world().members(kindOf<Instance>()).all;
    // Held fixed during the loop, as the list need not be in order of id. With 4 known and 7
    // listed before 5, comparing with newestId_ would miss 5.
    const std::uint64_t known = newestId_;
    for (const Instance* instance : instances) {
        require(std::isfinite(instance->x + instance->y), instance->kind().name, " is at no finite position");
        if (instance->id() <= known) continue;
        sightings_.kinds.insert(&instance->kind());
        newestId_ = std::max(newestId_, instance->id());
    }
    require(std::isfinite(view().x + view().y), "the view", " is at no finite position");
    require(instances.size() + tiles().all().size() < MOST_INSTANCES, room().name, " overflows");
    sightings_.rooms.insert(room().name);
}

void LeakWatch::look() {
    const int moment = frames_++ % FRAMES_A_TIDE;
    if (moment % FRAMES_A_COUNT != 0) return;
    const auto measure = [&](std::string_view name, int count) {
        Tide& tide = tides_[name];
        tide.lowest = moment == 0 ? count : std::min(tide.lowest, count);
        if (moment < FRAMES_A_TIDE - FRAMES_A_COUNT) return;
        // Only rises in a row count: low tides of 3, 4 and 4 give 1, 2 and 0. The first is
        // compared with zero.
        tide.rises = tide.lowest > tide.lowestBefore ? tide.rises + 1 : 0;
        tide.lowestBefore = tide.lowest;
        require(tide.rises < TIDES, name, " keeps growing in number");
    };
    // Kinds with no instance are measured as zero, so one that dies out loses its rises.
    std::vector<int> counts(allKinds().size());
    for (const Instance* instance : runtime().world().members(kindOf<Instance>()).all)
        ++counts[instance->kind().number];
    for (const KindInfo* kind : allKinds()) measure(kind->name, counts[kind->number]);
    measure("a layer of tiles", static_cast<int>(tiles().all().size()));
}

}  // namespace umberlok::soak
