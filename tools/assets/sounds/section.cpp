/*
 * Writes a section out as notes at the end of a song. Its chords are held one per step, so a
 * stroke that names chord degrees finds its harmony by the step on which it starts. Each part
 * repeats its patterns in turn until the section is full, and the song grows by the section's
 * length once all parts are written.
 */
#include "assets/sounds/section.h"

namespace umberlok::assets {
namespace {

// Turns a written pitch into keys. Only chord pitches depend on the instrument's lowest key; for a
// plain one, semitones is already the key.
std::vector<int> keysOf(const Pitch& pitch, const Chord& chord, int lowest) {
    if (pitch.kind == Pitch::WHOLE_CHORD) return chord.voicing(lowest + pitch.semitones);
    if (pitch.kind == Pitch::DEGREE) return {chord.key(pitch.degree, lowest) + pitch.semitones};
    return {pitch.semitones};
}

void strike(Instrument& instrument, const Stroke& stroke, const Chord& chord, int start, int transpose) {
    for (const auto& pitch : stroke.pitches) {
        for (const int key : keysOf(pitch, chord, instrument.lowest)) {
            Note note{.start = start, .steps = stroke.steps, .key = key + transpose, .strength = stroke.strength};
            // A slide starts from the note added last: after key 60, key 64 gets -4 and rises into
            // place. Within a chord that is the chord's previous note, and across sections the
            // last note of the one before.
            if (stroke.slides && !instrument.notes.empty()) note.slide = instrument.notes.back().key - note.key;
            instrument.notes.push_back(note);
        }
    }
}

void checkFit(const Part& part, int sectionSteps) {
    // One round of the patterns must fit a whole number of times: 32 steps go into 64 but not into
    // 48. An empty round would never fill the section.
    int steps = 0;
    for (const Pattern* pattern : part.patterns) steps += pattern->steps();
    if (steps > 0 && steps <= sectionSteps && sectionSteps % steps == 0) return;
    part.line.fail("a part of " + std::to_string(steps) + " steps does not go into a section of " +
                   std::to_string(sectionSteps));
}

}  // namespace

void Section::addChords(const SourceLine& line, int barSteps) {
    for (const auto& bar : barsOf(line, 1)) {
        // In a bar of 16 steps four chords get 4 steps each; three are refused.
        if (bar.empty() || barSteps % bar.size() != 0) line.fail("the chords do not divide the bar evenly");
        for (const auto& name : bar) chords.insert(chords.end(), barSteps / bar.size(), parseChord(line, name));
    }
}

void Section::appendTo(Song& song) const {
    const int steps = static_cast<int>(chords.size());
    for (const auto& [name, part] : parts) {
        checkFit(part, steps);
        for (int start = 0, turn = 0; start < steps; ++turn) {
            const Pattern& pattern = *part.patterns[turn % part.patterns.size()];
            for (const auto& stroke : pattern.strokes()) {
                // A long note keeps the chord it began on, even when the harmony changes beneath
                // it.
                const int step = start + stroke.start;
                strike(song.instruments.at(name), stroke, chords[step], song.steps + step, part.transpose);
            }
            start += pattern.steps();
        }
    }
    // This has to wait for the last part, since all of them count from the same song.steps.
    song.steps += steps;
}

}  // namespace umberlok::assets
