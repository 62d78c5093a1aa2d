#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/common/source.h"
#include "assets/sounds/layer.h"

namespace umberlok::assets {

// Times are in steps from the start of the song.
struct Note {
    int start = 0;
    int steps = 0;
    int key = 0;
    int slide = 0;  // semitones away from its key at which it begins
    double strength = 1;
};

struct Instrument {
    double level = 0;  // its loudness beside the other instruments, in decibels
    double pan = 0;
    double reverb = 0;
    double echo = 0;
    double gate = 0.9;  // the share of a note's time for which it is held
    int lowest = 55;    // the foot of the octave in which it plays chords
    std::vector<Layer> layers;
    std::vector<Note> notes;
};

// A score with its arrangement written out.
struct Song {
    SourceLine heading;
    std::string name;
    double tempo = 120;  // beats a minute
    double beatSteps = 4;
    double swing = 0;   // the share of a step by which every second one comes late
    double room = 1.5;  // seconds
    double echoSteps = 3;
    double tail = 0;  // seconds for which it rings on at its end; 0: it loops
    int steps = 0;
    std::map<std::string, Instrument> instruments;

    double timeOf(int step) const { return (step + swing * (step % 2)) * stepSeconds(); }
    double stepSeconds() const { return 60 / (tempo * beatSteps); }
};

Song parseSong(const std::vector<SourceLine>& lines);

}  // namespace umberlok::assets
