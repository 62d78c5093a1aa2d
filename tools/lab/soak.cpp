/*
 * Plays one random outing after another until the frames asked for are used up, then prints which
 * rooms and kinds were seen.
 */
#include <iostream>

#include <nlohmann/json.hpp>

#include "lab/commands.h"
#include "lab/scratch_folder.h"
#include "soak/outing.h"

namespace umberlok::lab {

void soakGame(const SoakOptions& options) {
    soak::Sightings sightings;
    std::uint64_t frames = 0;
    for (std::uint64_t seed = options.seed; frames < options.frames; seed = soak::Outing::seedAfter(seed)) {
        // Told beforehand, since a crash tells nothing.
        std::clog << "frame " << frames << ": seed " << seed << ", " << soak::Outing::describe(seed) << '\n';
        // A fresh copy for each outing, so that files saved in one do not carry over to the next.
        const ScratchFolder folder;
        // An outing is given only the frames that are left, while sightings gathers over all of
        // them.
        frames += soak::Outing(seed, options.frames - frames, sightings).run();
    }

    std::set<std::string_view> kinds;
    for (const KindInfo* kind : sightings.kinds) kinds.insert(kind->name);
    std::cout << nlohmann::ordered_json{{"frames", frames}, {"rooms", sightings.rooms}, {"kinds", kinds}} << '\n';
}

}  // namespace umberlok::lab
