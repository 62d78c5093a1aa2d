/*
 * Turns chord names into a root and intervals, and those into keys for instruments to play.
 */
#include "assets/sounds/chord.h"

#include <map>

#include "assets/sounds/words.h"

namespace umberlok::assets {
namespace {

int foldAbove(int pitchClass, int lowest) {
    // The remainder of a negative number is negative in C++, hence the second one. For pitch class
    // 0 above 50, -50 % 12 is -2, which becomes 10 and gives key 60.
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

}  // namespace

int Chord::key(int degree, int lowest) const {
    // Degrees 1, 3, 5 and 7 become places 0 to 3.
    const std::size_t place = degree / 2;
    return foldAbove(root, lowest) + (place < intervals.size() ? intervals[place] : 12);
}

std::vector<int> Chord::voicing(int lowest) const {
    constexpr int MAJOR_SEVENTH = 11;
    std::vector<int> keys = intervals;
    // Folded next to a major seventh the root would grate, so it is left to the bass.
    if (keys.back() == MAJOR_SEVENTH) keys.erase(keys.begin());
    for (int& key : keys) key = foldAbove(root + key, lowest);
    return keys;
}

Chord parseChord(const SourceLine& line, std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> QUALITIES = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"dim", {0, 3, 6}},      {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},   {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}},
    };
    std::string_view rest = name;
    // Takes the root off the front of rest, so "Bbmaj7" leaves "maj7" to look up.
    const auto root = takePitchClass(rest);
    if (!root || !QUALITIES.contains(rest)) line.fail("unknown chord '" + std::string(name) + "'");
    return {*root, QUALITIES.at(rest)};
}

}  // namespace umberlok::assets
