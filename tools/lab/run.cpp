/*
 * Plays the game without a window for a number of frames, then prints a summary of its state as
 * JSON and saves pictures if asked. The key script feeds Session::runFrame one record a frame. A
 * ScratchFolder is the current folder throughout, so paths from the command line go through its
 * outside function.
 */
#include <iomanip>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/global.h"
#include "core/session.h"
#include "lab/commands.h"
#include "lab/images.h"
#include "lab/key_script.h"
#include "lab/report.h"
#include "lab/scratch_folder.h"
#include "platform/renderer.h"

namespace umberlok::lab {
namespace {

// The game takes the width of its screen from the shape of the display.
SystemFacts factsOf(const RunOptions& options) {
    constexpr int SCREEN_HEIGHT = 240;
    return {.type = options.phone ? SystemFacts::Android : SystemFacts::Desktop,
            .display = {options.width, SCREEN_HEIGHT},
            .language = options.locale,
            .log = [](std::string_view line) { std::clog << line << '\n'; }};
}

nlohmann::ordered_json stateOf(Session& session) {
    std::ostringstream hash;
    // Padded to sixteen digits and written as text, as many JSON readers lose digits of a 64-bit
    // number.
    hash << std::hex << std::setfill('0') << std::setw(16) << session.stateHash();
    return {{"room", session.room().name}, {"level", global.currLevel}, {"life", global.plife},
            {"money", global.money},       {"counts", countsByKind()},  {"hash", hash.str()}};
}

}  // namespace

void run(const RunOptions& options) {
    // Read before the current folder changes, so that a relative path still means what it did on
    // the command line.
    KeyScript script = options.keys.empty() ? KeyScript() : KeyScript::read(options.keys);
    const ScratchFolder folder;
    if (!options.customLevels.empty()) std::filesystem::copy(folder.outside(options.customLevels), "levels");
    Session session(factsOf(options), options.seed);
    if (options.room.empty()) {
        startLevel(session, options.level, options.with);
    } else {
        session.enterRoom(RoomId{options.room});
    }

    // With neither a count nor a script, one frame is played. A count beyond the script's goes on
    // with nothing held, and a session that ends cuts either short.
    const int frames = options.frames.value_or(std::max(script.frames(), 1));
    for (int frame = 0; frame < frames && !session.ended(); ++frame) session.runFrame(script.next());
    std::cout << stateOf(session) << '\n';

    const auto save = [&](const DrawList& list, const std::string& file) {
        if (list.size == Size{}) throw std::runtime_error("a shot needs at least one frame");
        savePng(enlarged(Renderer().render(list), options.scale), folder.outside(file));
    };
    if (!options.shot.empty()) save(session.drawList(), options.shot);
    if (!options.map.empty()) save(session.drawWholeRoom(), options.map);  // last, as draw handlers change the state
}

}  // namespace umberlok::lab
