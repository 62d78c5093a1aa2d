#pragma once

#include <string>
#include <vector>

#include "assets/common/source.h"

namespace umberlok::assets {

struct Pitch {
    enum Kind { KEY, DEGREE, WHOLE_CHORD };

    Kind kind = KEY;
    int semitones = 0;  // the key itself, or how far above the chord's own notes
    int degree = 0;
};

// Times are in steps, the song's shortest note.
struct Stroke {
    int start = 0;
    int steps = 0;
    std::vector<Pitch> pitches;
    double strength = 1;
    bool slides = false;
};

// Some bars of melody, accompaniment or drumming.
class Pattern {
public:
    // Adds the bars that a line holds from one of its words on. Each must be exactly a bar long.
    void addNotes(const SourceLine& line, std::size_t firstWord, int barSteps);
    void addHits(const SourceLine& line, std::size_t firstWord, int barSteps);

    const std::vector<Stroke>& strokes() const { return strokes_; }
    int steps() const { return steps_; }

private:
    void addNote(const SourceLine& line, std::string word);
    void closeBar(const SourceLine& line, int barSteps);

    std::vector<Stroke> strokes_;
    int steps_ = 0;
    int bars_ = 0;
    int noteSteps_ = 1;  // a length holds until another is given
};

// The words of a line, from one of them on, in the groups that "|" parts.
std::vector<std::vector<std::string>> barsOf(const SourceLine& line, std::size_t firstWord);

}  // namespace umberlok::assets
