/*
 * Parses a score, line by line, into a song with its notes written out. The first line sets the
 * tempo and other song-wide values; later headings define instruments, patterns and sections, and
 * install a handler that takes the lines beneath them. Names are looked up as they are read, so a
 * thing must be defined above its first use. Playing a section copies its notes into the song at
 * once, which leaves the result independent of the parser's own tables.
 */
#include "assets/sounds/song.h"

#include <functional>
#include <utility>

#include "assets/sounds/section.h"
#include "assets/sounds/words.h"

namespace umberlok::assets {
namespace {

// Adds a default-made entry under the line's second word. The reference outlives later additions,
// because a std::map does not move its elements, and the body handlers rely on that.
template <typename Thing>
Thing& define(std::map<std::string, Thing>& things, const SourceLine& line) {
    const auto [place, isNew] = things.try_emplace(wordAt(line, 1));
    if (!isNew) line.fail("'" + place->first + "' is defined twice");
    return place->second;
}

template <typename Thing>
Thing& lookUp(std::map<std::string, Thing>& things, const SourceLine& line, const std::string& what,
              const std::string& name) {
    if (!things.contains(name)) line.fail("unknown " + what + " '" + name + "'");
    return things.at(name);
}

// Holds the state of one parse. Sections point at patterns in patterns_, so nothing may be erased
// there while sections can still be played.
class SongParser {
public:
    Song parse(const std::vector<SourceLine>& lines) {
        if (lines.empty()) throw SourceError("the score is empty");
        readHeading(lines[0]);
        for (std::size_t i = 1; i < lines.size(); ++i) read(lines[i]);
        // Checked at the end, because sections alone give a song its steps; defining them without
        // playing any leaves it at 0.
        if (song_.steps == 0) song_.heading.fail("the track plays nothing");
        return song_;
    }

private:
    void readHeading(const SourceLine& line) {
        if (line.words[0] != "track") line.fail("a score begins with 'track'");
        song_.heading = line;
        song_.name = wordAt(line, 1);
        // The settings are read as doubles, so the bar length passes through one and loses any
        // fraction: 12.5 becomes 12.
        double barSteps = barSteps_;
        Settings settings(line, 2);
        settings.read("tempo", song_.tempo, 20, 400);
        settings.read("beat", song_.beatSteps, 1, 24);
        settings.read("bar", barSteps, 1, 64);
        settings.read("swing", song_.swing, 0, 0.5);
        settings.read("room", song_.room, 0.1, 10);
        settings.read("echo", song_.echoSteps, 1, 16);
        settings.read("tail", song_.tail, 0.1, 10);
        settings.finish();
        barSteps_ = static_cast<int>(barSteps);
    }

    void read(const SourceLine& line) {
        // Keywords come before the body handler, so they close the block above without an end
        // mark. Any other first word belongs to the block that is open.
        const std::string& keyword = line.words[0];
        if (keyword == "instrument") return beginInstrument(line);
        if (keyword == "notes") return beginPattern(line, &Pattern::addNotes);
        if (keyword == "hits") return beginPattern(line, &Pattern::addHits);
        if (keyword == "section") return beginSection(line);
        if (keyword == "play") return play(line);
        // No block is open straight after the track line or after 'play'.
        if (!readBody_) line.fail("unknown keyword '" + keyword + "'");
        readBody_(line);
    }

    void beginInstrument(const SourceLine& heading) {
        Instrument& instrument = define(song_.instruments, heading);
        Settings settings(heading, 2);
        settings.read("level", instrument.level, -40, 20);
        settings.read("pan", instrument.pan, -1, 1);
        settings.read("reverb", instrument.reverb, 0, 2);
        settings.read("echo", instrument.echo, 0, 2);
        settings.read("gate", instrument.gate, 0.05, 2);
        if (const auto text = settings.take("from")) {
            const auto key = parseKey(*text);
            if (!key) heading.fail("unknown note '" + *text + "'");
            instrument.lowest = *key;
        }
        settings.finish();
        // The handler runs after this method has returned, so it holds a reference to the map's
        // element and not to a local.
        readBody_ = [&instrument](const SourceLine& line) {
            const auto layer = parseLayer(line);
            if (!layer) line.fail("unknown wave '" + line.words[0] + "'");
            instrument.layers.push_back(*layer);
        };
    }

    void beginPattern(const SourceLine& heading, void (Pattern::*addBars)(const SourceLine&, std::size_t, int)) {
        // The heading may carry bars of its own after the name, from word 2; the lines below have
        // no name and start at word 0. Both add to the same pattern.
        Pattern& pattern = define(patterns_, heading);
        (pattern.*addBars)(heading, 2, barSteps_);
        readBody_ = [this, &pattern, addBars](const SourceLine& line) { (pattern.*addBars)(line, 0, barSteps_); };
    }

    void beginSection(const SourceLine& heading) {
        Section& section = define(sections_, heading);
        Settings settings(heading, 2);
        // Copies the chords and parts as they stand now; the lines below then replace single parts
        // of the copy.
        if (const auto model = settings.take("like")) section = lookUp(sections_, heading, "section", *model);
        settings.finish();
        readBody_ = [this, &section, hasOwnChords = false](const SourceLine& line) mutable {
            if (line.words[0] != "chords") return readPart(section, line);
            // The first chords line drops what 'like' brought along, and further ones add to it.
            // The flag lives in the stored handler, so each section heading starts afresh.
            if (!std::exchange(hasOwnChords, true)) section.chords.clear();
            section.addChords(line, barSteps_);
        };
    }

    void readPart(Section& section, const SourceLine& line) {
        const std::string& player = line.words[0];
        // Called only for its check that the instrument exists.
        lookUp(song_.instruments, line, "instrument", player);
        // Erasing first lets 'rests' silence a copied part, and lets a new line replace the old
        // part whole, transposition included.
        section.parts.erase(player);
        if (wordAt(line, 1) == "rests") return;

        Part& part = section.parts[player] = {line};
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            const std::string& word = line.words[i];
            if (word.starts_with('+') || word.starts_with('-')) {
                // The substr drops a '+' but keeps a '-': "+12" is parsed as "12" and "-12" as it
                // is. The shift holds for the whole part wherever it stands in the line, and the
                // last one given counts.
                part.transpose = static_cast<int>(parseNumber(line, word.substr(word.starts_with('+')), -36, 36));
            } else {
                part.patterns.push_back(&lookUp(patterns_, line, "pattern", word));
            }
        }
    }

    // Naming a section twice writes its notes twice, one after the other.
    void play(const SourceLine& line) {
        for (std::size_t i = 1; i < line.words.size(); ++i)
            lookUp(sections_, line, "section", line.words[i]).appendTo(song_);
        // Lines after this need a new heading, so they cannot alter the block that was open
        // before.
        readBody_ = nullptr;
    }

    Song song_;
    int barSteps_ = 16;
    std::map<std::string, Pattern> patterns_;
    std::map<std::string, Section> sections_;
    std::function<void(const SourceLine&)> readBody_;  // takes the lines under the latest heading
};

}  // namespace

Song parseSong(const std::vector<SourceLine>& lines) {
    return SongParser().parse(lines);
}

}  // namespace umberlok::assets
