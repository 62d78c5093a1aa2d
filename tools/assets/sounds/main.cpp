// Dripstone: turns the recipes of assets/sounds and the scores of assets/music into sound. See docs/SOUND.md.

#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "assets/common/output.h"
#include "assets/common/source.h"
#include "assets/sounds/catalogue.h"
#include "assets/sounds/codec.h"
#include "assets/sounds/effect.h"
#include "assets/sounds/mixdown.h"

namespace umberlok::assets {
namespace {

using std::filesystem::path;

// Offers four commands: one writes the names of all sounds, one renders a source as C++, one
// renders it as sound files and one lists a song's notes. The first two read every source for its
// names, even to render a single one, because a definition holds the sound's place among them all.
// The other two need only the source they are given.
Catalogue readCatalogue(const path& assets) {
    Catalogue catalogue;
    for (const auto& file : sourcesIn(assets / "sounds", ".sfx")) catalogue.addNames(readSource(file));
    for (const auto& file : sourcesIn(assets / "music", ".song")) catalogue.addNames(readSource(file));
    return catalogue;
}

void writeNames(const Catalogue& catalogue, const path& folder) {
    writeIfChanged(folder / "sounds.h", catalogue.header());
    writeIfChanged(folder / "sounds.cpp", catalogue.index());
}

// The data is a whole encoded file, while samples counts the sound before encoding, and for music
// in one channel only. The definitions derive the length in frames from that count.
struct Rendering {
    std::string name;
    bool isMusic = false;
    std::size_t samples = 0;
    std::string data;
};

std::vector<Rendering> renderSource(const path& source) {
    const auto lines = readSource(source);
    // Checked before parsing, so that an empty file is reported as a fault with its place instead
    // of giving no sounds.
    if (lines.empty()) throw SourceError(source.string() + ":1: the file is empty");
    // A song file holds one track, but any other file is read as effects and may give several
    // sounds.
    if (source.extension() == ".song") {
        const Song song = parseSong(lines);
        const Stereo sound = render(song);
        return {{song.name, true, sound.left.size(), encodeVorbis(sound)}};
    }
    std::vector<Rendering> effects;
    for (const auto& effect : parseEffects(lines)) {
        const Samples sound = render(effect);
        effects.push_back({effect.name, false, sound.size(), encodeWav(sound)});
    }
    return effects;
}

// A sound's number is its place in the sorted names. Adding sndB between sndA and sndC moves sndC
// from 1 to 2, so files embedded earlier have to be made again when the names change.
void embed(const Catalogue& catalogue, const path& source, const path& output) {
    std::string definitions;
    for (const auto& sound : renderSource(source)) {
        definitions += catalogue.definition(sound.name, sound.isMusic, sound.samples, sound.data);
    }
    writeIfChanged(output, Catalogue::sourceFile(definitions));
}

void preview(const path& source, const path& folder) {
    for (const auto& sound : renderSource(source)) {
        writeIfChanged(folder / (sound.name + (sound.isMusic ? ".ogg" : ".wav")), sound.data);
    }
}

// Only parses the song and renders nothing, so it is quick. Notes are grouped by instrument, with
// tabs between the columns.
void listNotes(const path& source) {
    const Song song = parseSong(readSource(source));
    for (const auto& [name, instrument] : song.instruments) {
        for (const auto& note : instrument.notes) {
            std::cout << name << '\t' << note.start << '\t' << note.steps << '\t' << note.key << '\n';
        }
    }
}

int run(int argc, char** argv) {
    CLI::App app("Dripstone, the sound compiler of Umberlok");
    // Exactly one command must be given, which is why they can share the paths below.
    app.require_subcommand(1);
    // The callbacks hold references to these, so they must live until the parsing is over.
    path assets;
    path source;
    path output;

    auto* command = app.add_subcommand("names", "Write sounds.h and sounds.cpp, which name every sound");
    command->add_option("assets", assets)->required()->check(CLI::ExistingDirectory);
    command->add_option("folder", output)->required();
    command->callback([&] { writeNames(readCatalogue(assets), output); });

    command = app.add_subcommand("embed", "Render one .sfx or .song file as C++");
    command->add_option("assets", assets)->required()->check(CLI::ExistingDirectory);
    command->add_option("source", source)->required();
    command->add_option("output", output)->required();
    command->callback([&] { embed(readCatalogue(assets), source, output); });

    command = app.add_subcommand("preview", "Render one .sfx or .song file as sound files, to listen to");
    command->add_option("source", source)->required();
    command->add_option("folder", output)->required();
    command->callback([&] { preview(source, output); });

    command = app.add_subcommand("notes", "List the notes of a .song file: instrument, step, length and key");
    command->add_option("source", source)->required();
    command->callback([&] { listNotes(source); });

    // The chosen callback runs inside this macro, once its options are filled in. The macro deals
    // with faults in the arguments and returns their exit code; other exceptions pass on to main.
    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace
}  // namespace umberlok::assets

int main(int argc, char** argv) {
    try {
        return umberlok::assets::run(argc, argv);
    } catch (const std::exception& error) {
        // Faults in a source end up here, and the status of 1 tells a build to stop.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
