/*
 * Cuts a drawing into numbered patterns and picks among them. The constructor goes line by line
 * and deals the rows of a line out to neighbouring patterns, so each pattern of a band grows by
 * one row per line. Nothing checks that widths or heights agree. The rows are views into the
 * drawing, not copies.
 */
#include "levelgen/templates/sheet.h"

#include <algorithm>

#include "core/routines.h"

namespace umberlok {
namespace {

// Takes what stands before a separator off the front of a text.
std::string_view takeUntil(char separator, std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text was taken, and the min keeps the count from passing its
    // end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace

Sheet::Sheet(std::string_view drawing) {
    std::size_t firstOfBand = 0;
    while (!drawing.empty()) {
        std::string_view line = takeUntil('\n', drawing);
        takeUntil('|', line);
        // No bar was found, or nothing after it: the rows that follow go to new patterns, after
        // those made so far.
        if (line.empty()) firstOfBand = patterns_.size();
        for (std::size_t index = firstOfBand; !line.empty(); ++index) {
            if (index == patterns_.size()) patterns_.emplace_back();
            patterns_[index].push_back(takeUntil('|', line));
            // Drops the gap up to the next opening bar. Spaces between bars are cells and were
            // kept; these are not.
            takeUntil('|', line);
        }
    }
}

const Pattern& Sheet::pick(int from, int to) const {
    // With equal ends rand is not called, so the choice does not advance the generator.
    return (*this)[from == to ? from : rand(from, to)];
}

const Pattern& Sheet::pick() const {
    return pick(1, size());
}

}  // namespace umberlok
