#pragma once

#include <string_view>
#include <vector>

namespace umberlok {

// Rows of symbols, one for each cell: a room's template of 10 x 8, or a smaller chunk.
using Pattern = std::vector<std::string_view>;

// A set of patterns, drawn side by side between bars and numbered from 1. A line without bars is a caption, and starts
// a new band of them. docs/LEVELS.md has the symbols, and the rules that keep a level crossable.
class Sheet {
public:
    explicit Sheet(std::string_view drawing);  // which must outlive the sheet

    int size() const { return static_cast<int>(patterns_.size()); }
    const Pattern& operator[](int number) const { return patterns_.at(number - 1); }

    // Drawn with the game's generator.
    const Pattern& pick(int from, int to) const;
    const Pattern& pick() const;

private:
    std::vector<Pattern> patterns_;
};

}  // namespace umberlok
