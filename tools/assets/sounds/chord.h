#pragma once

#include <string_view>
#include <vector>

#include "assets/common/source.h"

namespace umberlok::assets {

// Keys are counted as on a piano. "Lowest" is the foot of the octave in which an instrument plays its chords.
struct Chord {
    int root = 0;                // semitones above C
    std::vector<int> intervals;  // root, third, fifth and any others, in semitones above the root

    // Degree 1, 3, 5 or 7. A chord without a seventh answers with its octave.
    int key(int degree, int lowest) const;
    // Every note folded into the one octave, so that from chord to chord the voices move as little as they can.
    std::vector<int> voicing(int lowest) const;
};

// "C", "F#m", "Bbmaj7" and the like.
Chord parseChord(const SourceLine& line, std::string_view name);

}  // namespace umberlok::assets
