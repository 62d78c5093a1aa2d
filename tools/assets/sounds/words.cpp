/*
 * Turns the words of a source line into numbers, notes and name=value settings, and leaves it to
 * SourceLine::fail to complain of a bad one. A Settings collects the pairs of a line when it is
 * built. The caller then takes or reads the names it knows and calls finish last, since what is
 * still in the map by then counts as unknown.
 */
#include "assets/sounds/words.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace umberlok::assets {

const std::string& wordAt(const SourceLine& line, std::size_t index) {
    if (index >= line.words.size()) line.fail("something is missing after '" + line.words.back() + "'");
    return line.words[index];
}

double parseNumber(const SourceLine& line, std::string_view text, double least, double most) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The check on end refuses trailing text, as in 3x, and a NaN fails the comparison with the
    // limits.
    if (error == std::errc{} && end == text.data() + text.size() && value >= least && value <= most) return value;
    std::ostringstream complaint;
    complaint << "'" << text << "' is not a number from " << least << " to " << most;
    line.fail(complaint.str());
}

std::optional<int> takePitchClass(std::string_view& text) {
    // A letter's index here is its semitone: C 0, D 2, E 4, F 5, G 7, A 9, B 11.
    constexpr std::string_view SCALE = "C D EF G A B";
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    const int natural = static_cast<int>(SCALE.find(text[0]));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    // Not wrapped to one octave: Cb gives -1 and B# gives 12, so that parseKey puts Cb4 at 59,
    // just below C4.
    return natural + accidental;
}

std::optional<int> parseKey(std::string_view text) {
    const auto pitchClass = takePitchClass(text);
    if (!pitchClass || text.size() != 1 || text[0] < '0' || text[0] > '8') return std::nullopt;
    // For C4 that is 0 + 12 * 5 = 60.
    return *pitchClass + 12 * (text[0] - '0' + 1);
}

double toHertz(double key) {
    // Key 69 is 440 Hz, and 12 keys more double it: 81 is 880 Hz.
    return 440 * std::exp2((key - 69) / 12);
}

Settings::Settings(const SourceLine& line, std::size_t firstWord) : line_(line) {
    for (std::size_t i = firstWord; i < line.words.size(); ++i) {
        const auto halves = split(line.words[i], '=');
        if (halves.size() != 2) line.fail("expected name=value, not '" + line.words[i] + "'");
        if (!values_.emplace(halves[0], halves[1]).second) line.fail("'" + halves[0] + "' is set twice");
    }
}

std::optional<std::string> Settings::take(const std::string& name) {
    // Extracting removes the setting, which is how finish knows that it was taken.
    const auto setting = values_.extract(name);
    return setting ? std::optional(setting.mapped()) : std::nullopt;
}

void Settings::read(const std::string& name, double& value, double least, double most) {
    if (const auto text = take(name)) value = parseNumber(line_, *text, least, most);
}

void Settings::finish() const {
    if (!values_.empty()) line_.fail("unknown setting '" + values_.begin()->first + "'");
}

}  // namespace umberlok::assets
