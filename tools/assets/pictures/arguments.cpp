/*
 * Takes the words after a command's name one at a time and turns them into numbers, points, areas
 * and frame lists. Taking a word erases it, so next_ stays put and already names the word behind
 * it; option() moves next_ to where the option stood, and later reads go on from there. Callers
 * must therefore take a command's plain words before they ask for options, and call finish() last
 * to catch the words nobody took.
 */
#include "assets/pictures/arguments.h"

#include <algorithm>
#include <charconv>

namespace umberlok::assets {
namespace {

constexpr int LARGEST_SIDE = 2048;

// from_chars stops at the first character it can't use, so the end is checked too: '12x' fails, as
// do empty text, a leading '+' and a number too large for the type.
bool parseAll(const std::string& text, auto& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::string Arguments::word(const std::string& what) {
    if (next_ >= words_.size()) line_.fail("expected " + what);
    std::string taken = std::move(words_[next_]);
    words_.erase(words_.begin() + static_cast<std::ptrdiff_t>(next_));
    return taken;
}

double Arguments::real(const std::string& what) {
    const std::string text = word(what);
    double value = 0;
    if (!parseAll(text, value)) line_.fail("expected " + what + ", not '" + text + "'");
    return value;
}

int Arguments::parseInteger(const std::string& text, const std::string& what) const {
    int value = 0;
    if (!parseAll(text, value)) line_.fail("expected " + what + ", not '" + text + "'");
    return value;
}

int Arguments::integer(const std::string& what, int least) {
    const int value = parseInteger(word(what), what);
    if (value < least) line_.fail(what + " must be at least " + std::to_string(least));
    return value;
}

// A count of 0 accepts a list of any length.
std::vector<int> Arguments::integers(const std::string& what, std::size_t count, char separator) {
    const std::string text = word(what);
    std::vector<int> values;
    for (const std::string& piece : split(text, separator)) values.push_back(parseInteger(piece, what));
    if (count != 0 && values.size() != count) line_.fail("expected " + what + ", not '" + text + "'");
    return values;
}

Offset Arguments::offset() {
    const auto values = integers("X,Y", 2);
    return {values[0], values[1]};
}

std::vector<Offset> Arguments::offsets() {
    // Further points are words with a comma in them, so a colour key or an option's name ends the
    // list.
    std::vector<Offset> points{offset()};
    while (next_ < words_.size() && words_[next_].find(',') != std::string::npos) points.push_back(offset());
    return points;
}

Area Arguments::area() {
    const auto values = integers("X,Y,W,H", 4);
    if (values[2] < 1 || values[3] < 1) line_.fail("a width and a height must be at least 1");
    return {values[0], values[1], values[2], values[3]};
}

Offset Arguments::size() {
    const auto values = integers("a size such as 16x16", 2, 'x');
    if (std::ranges::min(values) < 1 || std::ranges::max(values) > LARGEST_SIDE) {
        line_.fail("a size runs from 1 to " + std::to_string(LARGEST_SIDE));
    }
    return {values[0], values[1]};
}

std::vector<int> Arguments::frameList(int frameCount) {
    const std::string text = word("frame numbers");
    std::vector<int> frames;
    // '0-2,1' gives 0, 1, 2, 1 and '3-1' counts down to 3, 2, 1; a lone number is both ends of its
    // own range.
    for (const std::string& range : split(text == "all" ? "0-" + std::to_string(frameCount - 1) : text, ',')) {
        const auto ends = split(range, '-');
        const int first = parseInteger(ends.front(), "a frame number");
        const int last = parseInteger(ends.back(), "a frame number");
        if (std::max(first, last) >= frameCount) {
            line_.fail("there is no frame " + std::to_string(std::max(first, last)));
        }
        for (int frame = first; frame != last; frame += first < last ? 1 : -1) frames.push_back(frame);
        frames.push_back(last);
    }
    return frames;
}

bool Arguments::option(std::string_view name) {
    const auto found = std::ranges::find(words_, name);
    if (found == words_.end()) return false;
    // Erasing invalidates the iterator, so the position is saved first; afterwards it names the
    // option's first value.
    next_ = found - words_.begin();
    words_.erase(found);
    return true;
}

bool Arguments::nextIs(std::string_view name) {
    if (next_ >= words_.size() || words_[next_] != name) return false;
    // The word is known to be there, so the empty complaint is never used.
    word("");
    return true;
}

void Arguments::finish() const {
    if (!empty()) line_.fail("'" + line_.words.front() + "' has no use for '" + words_.front() + "'");
}

}  // namespace umberlok::assets
