/*
 * Turns the command line into a call of one of the lab's commands. Each add function registers a
 * subcommand, ties its options to static storage and gives it a callback. app.parse fills that
 * storage, checks the values and then runs the callback of the subcommand that was named. The
 * command thus runs inside parse, and whatever it throws comes out there, where main turns it into
 * a message and an exit code.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "lab/commands.h"
#include "levelgen/features.h"

namespace umberlok::lab {
namespace {

void addList(CLI::App& app) {
    // Static, because the parser keeps a reference to it and writes to it after this function has
    // returned; the callback also reads it without a capture. The options of the other commands
    // are static for the same reason.
    static std::string subject;
    CLI::App* command = app.add_subcommand("list", "Print what the game is made of, one a line");
    command->add_option("subject", subject)->required()->check(CLI::IsMember({"kinds", "pictures", "sounds", "rooms"}));
    command->callback([] { list(subject); });
}

void addExport(CLI::App& app) {
    static std::string folder;
    CLI::App* command =
        app.add_subcommand("export", "Write every picture as a PNG strip and every sound as a WAV file");
    command->add_option("folder", folder)->required();
    command->callback([] { exportAssets(folder); });
}

void addSheet(CLI::App& app) {
    static SheetOptions options;
    CLI::App* command = app.add_subcommand("sheet", "Draw an enlarged, labelled contact sheet of pictures");
    command->add_option("patterns", options.patterns, "Globs, parted by commas")->required();
    command->add_option("output", options.output, "The PNG file to write")->required();
    command->add_option("--scale", options.scale)->check(CLI::Range(1, 32));
    command->add_flag("--masks", options.masks, "Mark origins and masks");
    command->callback([] { sheet(options); });
}

// The names come from the game's own table, so a feature added there is accepted here without a
// change. The option is returned so that the caller can add rules to it, as addRun does.
CLI::Option* addFeatureOption(CLI::App& command, std::string& feature) {
    std::vector<std::string> names;
    for (const LevelFeature& known : levelFeatures()) names.emplace_back(known.name);
    return command.add_option("--with", feature, "Force a special level")->check(CLI::IsMember(names));
}

void addLevels(CLI::App& app) {
    static LevelsOptions options;
    CLI::App* command = app.add_subcommand("levels", "Generate levels, and describe each in a line of JSON");
    command->add_option("--level", options.level)->required()->check(CLI::Range(1, 16));
    // Plain text to the parser: levels takes the range apart itself, so a malformed one is
    // reported by the second handler in main.
    command->add_option("--seeds", options.seeds, "One, or a range such as 1-100")->required();
    addFeatureOption(*command, options.with);
    command->add_flag("--instances", options.instances, "List every instance too");
    command->callback([] { levels(options); });
}

void addRun(CLI::App& app) {
    static RunOptions options;
    CLI::App* command = app.add_subcommand("run", "Play the game without a window, and print its state as JSON");
    // Exactly one of --room and --level has to be given, as run starts from the one or the other.
    CLI::App* place = command->add_option_group("Where")->require_option(1);
    CLI::Option* room = place->add_option("--room", options.room, "Start in this room");
    place->add_option("--level", options.level, "Start a new run on this level; 0 is the tutorial")
        ->check(CLI::Range(0, 16));
    // A room is entered directly and not through startLevel, which is what forces a feature.
    addFeatureOption(*command, options.with)->excludes(room);
    command->add_option("--seed", options.seed)->capture_default_str();
    command->add_option("--keys", options.keys, "A key script: see docs/LAB.md");
    command->add_option("--custom-levels", options.customLevels, "A folder to copy into levels/")
        ->check(CLI::ExistingDirectory);
    command->add_option("--frames", options.frames, "How many to play: by default the whole script, or one")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--shot", options.shot, "Save the last screen as a PNG file");
    command->add_option("--map", options.map, "Save the whole room as a PNG file");
    command->add_option("--scale", options.scale, "Enlarge the shot and the map")->check(CLI::Range(1, 8));
    command->add_option("--width", options.width, "Of the screen")->check(CLI::Range(320, 450))->capture_default_str();
    command->add_option("--locale", options.locale, "The system's language")->capture_default_str();
    command->add_flag("--phone", options.phone, "Play as on a phone");
    command->callback([] { run(options); });
}

void addSoak(CLI::App& app) {
    static SoakOptions options;
    CLI::App* command = app.add_subcommand("soak", "Play everything at random, and fail if anything breaks");
    command->add_option("--seed", options.seed)->capture_default_str();
    command->add_option("--frames", options.frames)->check(CLI::NonNegativeNumber)->capture_default_str();
    command->callback([] { soakGame(options); });
}

}  // namespace
}  // namespace umberlok::lab

int main(int argc, char** argv) {
    using namespace umberlok::lab;
    CLI::App app("The developers' window on Umberlok. See docs/LAB.md.");
    app.require_subcommand(1);
    for (const auto add : {addList, addExport, addSheet, addRun, addLevels, addSoak}) add(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // This also serves --help, which CLI11 throws as an error with exit code 0. It has to
        // stand before the other handler, since a ParseError is a std::exception too.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "umberlok-lab: " << error.what() << '\n';
        return 1;
    }
}
