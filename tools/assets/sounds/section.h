#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/common/source.h"
#include "assets/sounds/chord.h"
#include "assets/sounds/pattern.h"
#include "assets/sounds/song.h"

namespace umberlok::assets {

// What one instrument plays in a section: patterns end to end, over and over until the section is full.
struct Part {
    SourceLine line;
    std::vector<const Pattern*> patterns;
    int transpose = 0;
};

struct Section {
    std::vector<Chord> chords;  // one for every step
    std::map<std::string, Part> parts;

    void addChords(const SourceLine& line, int barSteps);
    // Adds the section's notes at the end of a song.
    void appendTo(Song& song) const;
};

}  // namespace umberlok::assets
