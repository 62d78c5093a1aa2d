/*
 * Generates a level for each seed in a range and prints it as a line of JSON on standard output;
 * the drawing of a blocked level goes to the log instead, so the output stays one object a line.
 * The function levels takes the range apart and gives each seed a Session of its own, in which
 * startLevel makes the level. describeLevel then reads the result back from the game's globals and
 * instances, so it has to come after startLevel.
 */
#include <algorithm>
#include <charconv>
#include <iostream>

#include <nlohmann/json.hpp>

#include "core/common.h"
#include "core/session.h"
#include "crossing/survey.h"
#include "crossing/terrain.h"
#include "lab/commands.h"
#include "lab/report.h"
#include "lab/scratch_folder.h"
#include "levelgen/features.h"
#include "levelgen/grid.h"

namespace umberlok::lab {
namespace {

using Json = nlohmann::ordered_json;

// from_chars reports an empty text, a sign or a number too big for 64 bits as an error. The test
// of end turns away leftovers: "12x" stops at the x and throws.
std::uint64_t parseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::runtime_error("--seeds takes a number, or a range such as 1-100");
    }
    return seed;
}

Json roomCodes() {
    Json rows = Json::array();
    // The path is stored by column, so it is turned round here to give one JSON array for each
    // row; a lake adds one more row.
    for (int row = 0; row < GRID_ROWS + (global.lake ? 1 : 0); ++row) {
        Json& codes = rows.emplace_back();
        for (const auto& column : global.roomPath) codes.push_back(column[row]);
    }
    return rows;
}

Json featuresSet() {
    Json names = Json::array();
    for (const LevelFeature& feature : levelFeatures()) {
        if (feature.isSet) names.push_back(feature.name);
    }
    return names;
}

Json instances() {
    Json list = Json::array();
    for (const Instance& instance : all<Instance>()) list.push_back({instance.kind().name, instance.x, instance.y});
    return list;
}

Json describeLevel(std::uint64_t seed) {
    const crossing::Passage passage = crossing::surveyLevel();
    if (passage == crossing::Passage::Blocked)
        std::clog << "Seed " << seed << " is blocked:\n" << crossing::drawReach();
    return {{"seed", seed},
            {"roomPath", roomCodes()},
            {"features", featuresSet()},
            {"thiefLevel", global.thiefLevel},
            {"reachable", passage != crossing::Passage::Blocked},
            {"needsSupplies", passage == crossing::Passage::NeedsSupplies},
            {"leaks", !isRoom(rOlmec) && crossing::Terrain::ofCurrentRoom().hasLeak()},  // its lava never drains
            {"counts", countsByKind()}};
}

}  // namespace

void startLevel(Session& session, int level, const std::string& feature) {
    if (feature.empty()) return session.startLevel(level);

    // Only one path in three leaves room for a snake pit, so a level may take several tries.
    constexpr int MOST_TRIES = 100;
    const auto isWanted = [&](const LevelFeature& known) { return known.name == feature && known.isSet; };
    // forceFeature is asked again before each try, and a refusal ends the loop at once with the
    // same error as a hundred failed tries.
    for (int tries = 0; tries < MOST_TRIES && forceFeature(feature, level); ++tries) {
        session.startLevel(level);
        if (std::ranges::any_of(levelFeatures(), isWanted)) return;
        scrClearGlobals();
    }
    throw std::runtime_error("level " + std::to_string(level) + " cannot have the feature " + feature);
}

void levels(const LevelsOptions& options) {
    const std::size_t dash = options.seeds.find('-');
    // Without a dash, substr takes the whole text and the range is a single seed.
    const std::uint64_t first = parseSeed(options.seeds.substr(0, dash));
    const std::uint64_t last = dash == std::string::npos ? first : parseSeed(options.seeds.substr(dash + 1));
    if (last < first) throw std::runtime_error("--seeds runs from the lower seed to the higher");

    const ScratchFolder folder;
    // The end is tested after the work, so a range that stops at the highest 64-bit number does
    // not wrap round to 0 and run on.
    for (std::uint64_t seed = first;; ++seed) {
        Session session({}, seed);
        startLevel(session, options.level, options.with);
        Json line = describeLevel(seed);
        if (options.instances) line["instances"] = instances();
        std::cout << line << '\n';
        if (seed == last) break;
    }
}

}  // namespace umberlok::lab
