#include "assets/sounds/catalogue.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "assets/common/output.h"
#include "assets/sounds/audio.h"
#include "assets/sounds/words.h"

namespace umberlok::assets {
namespace {

constexpr int SAMPLES_PER_FRAME = SAMPLE_RATE / 30;
constexpr std::string_view NOTICE = "// Written by Dripstone from assets/sounds and assets/music. Do not edit.\n";

}  // namespace

void Catalogue::addNames(const std::vector<SourceLine>& lines) {
    for (const auto& line : lines) {
        if (line.words[0] != "effect" && line.words[0] != "track") continue;
        const std::string prefix = line.words[0] == "effect" ? "snd" : "mus";
        const std::string& name = wordAt(line, 1);
        if (!name.starts_with(prefix) || !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); })) {
            line.fail("the name must be '" + prefix + "' followed by letters and digits");
        }
        if (!names_.insert(name).second) line.fail("'" + name + "' is defined twice");
    }
}

std::string Catalogue::header() const {
    std::ostringstream text;
    text << NOTICE << "#pragma once\n\n#include \"engine/sound.h\"\n\nnamespace umberlok {\n\nnamespace sound_info {\n";
    for (const auto& name : names_) text << "extern const SoundInfo " << name << ";\n";
    text << "}\n\n";
    for (const auto& name : names_) text << "inline constexpr Sound " << name << "{&sound_info::" << name << "};\n";
    text << "\n}\n";
    return text.str();
}

std::string Catalogue::index() const {
    std::string text = "std::span<const Sound> allSounds() {\n    static constexpr Sound ALL[] = {\n";
    for (const auto& name : names_) text += "        " + name + ",\n";
    return sourceFile(text + "    };\n    return ALL;\n}\n");
}

std::string Catalogue::definition(const std::string& name, bool isMusic, std::size_t samples,
                                  std::string_view data) const {
    std::ostringstream text;
    text << "constinit const SoundInfo sound_info::" << name << "{\"" << name << "\", "
         << std::distance(names_.begin(), names_.find(name)) << ", " << std::boolalpha << isMusic << ", "
         << (samples + SAMPLES_PER_FRAME - 1) / SAMPLES_PER_FRAME << ",\n"
         << asStringView(data) << "};\n";
    return text.str();
}

std::string Catalogue::sourceFile(const std::string& definitions) {
    return std::string(NOTICE) + "#include \"sounds.h\"\n\nnamespace umberlok {\n\n" + definitions + "\n}\n";
}

}  // namespace umberlok::assets
