/*
 * Reads bars of notes or drum hits from score lines into a list of strokes. A line is first split
 * at its bar signs; each word then adds strokes and moves a running step count forward, and
 * closing a bar checks that count against the bar length. The count, the bar number and the
 * current note length carry over from line to line, so a pattern may be spread over several.
 */
#include "assets/sounds/pattern.h"

#include <algorithm>

#include "assets/sounds/words.h"

namespace umberlok::assets {
namespace {

constexpr double ACCENTED = 1.35;
constexpr double SOFT = 0.5;
constexpr int DRUM_KEY = 60;

// A text that is not a plain key must be '*' or one of 1, 3, 5 and 7, followed by nothing but
// octave marks. "5," is the fifth degree 12 semitones down, "1''" the first 24 up.
Pitch parsePitch(const SourceLine& line, const std::string& text) {
    if (const auto key = parseKey(text)) return {Pitch::KEY, *key};
    if (text.find_first_of("*1357") != 0 || text.find_first_not_of("',", 1) != std::string::npos) {
        line.fail("unknown note '" + text + "'");
    }
    const int semitones = 12 * static_cast<int>(std::ranges::count(text, '\'') - std::ranges::count(text, ','));
    return text[0] == '*' ? Pitch{Pitch::WHOLE_CHORD, semitones} : Pitch{Pitch::DEGREE, semitones, text[0] - '0'};
}

}  // namespace

// A "|" always opens another bar, so one at the end of a line leaves an empty bar, which closeBar
// reports as having 0 steps. No words give no bars.
std::vector<std::vector<std::string>> barsOf(const SourceLine& line, std::size_t firstWord) {
    std::vector<std::vector<std::string>> bars;
    for (std::size_t i = firstWord; i < line.words.size(); ++i) {
        if (bars.empty()) bars.emplace_back();
        if (line.words[i] == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(line.words[i]);
        }
    }
    return bars;
}

void Pattern::addNotes(const SourceLine& line, std::size_t firstWord, int barSteps) {
    for (const auto& bar : barsOf(line, firstWord)) {
        for (const auto& word : bar) addNote(line, word);
        closeBar(line, barSteps);
    }
}

void Pattern::addHits(const SourceLine& line, std::size_t firstWord, int barSteps) {
    for (const auto& bar : barsOf(line, firstWord)) {
        for (const auto& word : bar) {
            if (word.find_first_not_of("Xxo.") != std::string::npos) line.fail("'" + word + "' is not made of X x o .");
            for (const char hit : word) {
                const double strength = hit == 'X' ? ACCENTED : hit == 'o' ? SOFT : 1;
                // A dot adds no stroke but still takes its step.
                if (hit != '.') strokes_.push_back({steps_, 1, {{Pitch::KEY, DRUM_KEY}}, strength});
                ++steps_;
            }
        }
        closeBar(line, barSteps);
    }
}

// A length given after a colon also rules the words that follow: "1:4 3 5:2" lasts 4, 4 and 2
// steps. Ties and rests use and set it in the same way.
void Pattern::addNote(const SourceLine& line, std::string word) {
    if (const std::size_t colon = word.find(':'); colon != std::string::npos) {
        noteSteps_ = static_cast<int>(parseNumber(line, word.substr(colon + 1), 1, 64));
        word.erase(colon);
    }
    if (word == "_") {
        // A tie must start exactly where the last stroke ends, so it may cross a bar line but not
        // follow a rest.
        if (strokes_.empty() || strokes_.back().start + strokes_.back().steps != steps_)
            line.fail("'_' follows no note");
        strokes_.back().steps += noteSteps_;
    } else if (word != "r") {
        Stroke stroke{.start = steps_, .steps = noteSteps_};
        // The marks may stand anywhere in the word and hold for the whole stroke. They have to go
        // before the split, as parsePitch accepts none of them.
        stroke.slides = std::erase(word, '~') > 0;
        if (std::erase(word, '!') > 0) stroke.strength = ACCENTED;
        if (std::erase(word, '?') > 0) stroke.strength = SOFT;
        for (const auto& text : split(word, '+')) stroke.pitches.push_back(parsePitch(line, text));
        strokes_.push_back(stroke);
    }
    steps_ += noteSteps_;
}

void Pattern::closeBar(const SourceLine& line, int barSteps) {
    // Only the steps since the last bar: with bars of 16, a count of 47 after two full bars makes
    // the third 15 long.
    const int length = steps_ - bars_ * barSteps;
    ++bars_;
    if (length == barSteps) return;
    line.fail("bar " + std::to_string(bars_) + " has " + std::to_string(length) + " steps, not " +
              std::to_string(barSteps));
}

}  // namespace umberlok::assets
