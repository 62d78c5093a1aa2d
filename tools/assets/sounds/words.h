#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/common/source.h"

namespace umberlok::assets {

// The word at an index, which must be there.
const std::string& wordAt(const SourceLine& line, std::size_t index);
double parseNumber(const SourceLine& line, std::string_view text, double least, double most);

// Takes a note's letter and its sharp or flat off the front of a text. The answer is in semitones above C.
std::optional<int> takePitchClass(std::string_view& text);
// A note such as C4, F#2 or Bb5 as a key of the piano, with middle C at 60.
std::optional<int> parseKey(std::string_view text);
double toHertz(double key);

// The name=value words of a line.
class Settings {
public:
    Settings(const SourceLine& line, std::size_t firstWord);

    std::optional<std::string> take(const std::string& name);
    // Leaves the value alone if the line does not set it.
    void read(const std::string& name, double& value, double least, double most);
    // Complains of any setting that was not taken.
    void finish() const;

private:
    const SourceLine& line_;
    std::map<std::string, std::string> values_;
};

}  // namespace umberlok::assets
