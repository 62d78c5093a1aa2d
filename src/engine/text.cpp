/*
 * Decodes UTF-8 into code points, encodes it again, and reads and prints numbers. takeCodePoint()
 * is the one decoder: it takes at least one byte on every call, so the loops over a text end, and
 * it turns bad bytes into U+FFFD instead of failing. Case changes decode the whole text, shift
 * code points by CASE_RUNS and encode the result.
 */
#include "engine/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace umberlok {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

// Takes one code point off the front of a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xC3 starts two bytes, while 0x80 has a single one and
    // cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t point = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read afresh, so 0xC3 followed
        // by A gives U+FFFD and then A.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return REPLACEMENT;
        point = point << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Refuses forms longer than needed: 0xC0 0xAF would give 0x2F, below the 0x80 that two bytes
    // must reach.
    constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0x80, 0x800, 0x10000};
    const bool valid = point >= SMALLEST[length] && point <= 0x10ffff && (point < 0xd800 || point > 0xdfff);
    return valid ? point : REPLACEMENT;
}

// A run of capitals, every `stride` code points, whose small letters lie `toSmall` further on.
struct CaseRun {
    char32_t first;
    char32_t last;
    int toSmall;
    int stride = 1;

    bool holds(char32_t point) const { return point >= first && point <= last && (point - first) % stride == 0; }
};

constexpr CaseRun CASE_RUNS[] = {
    {U'A', U'Z', 32},   {U'À', U'Ö', 32},   {U'Ø', U'Þ', 32},   {U'Ā', U'Į', 1, 2}, {U'Ĳ', U'Ķ', 1, 2},
    {U'Ĺ', U'Ň', 1, 2}, {U'Ŋ', U'Ŷ', 1, 2}, {U'Ÿ', U'Ÿ', -121}, {U'Ź', U'Ž', 1, 2}, {U'Α', U'Ρ', 32},
    {U'Σ', U'Ω', 32},   {U'Ѐ', U'Џ', 80},   {U'А', U'Я', 32},
};

std::string changeCase(std::string_view text, bool toCapitals) {
    std::u32string points = decodeText(text);
    for (char32_t& point : points) {
        for (const CaseRun& run : CASE_RUNS) {
            // Going up, each run is tried by undoing its shift: ÿ is 255, and 255 + 121 gives 376,
            // the Ÿ of its run. A point smaller than the shift wraps to a huge value, which no run
            // holds.
            const char32_t capital = toCapitals ? point - run.toSmall : point;
            if (!run.holds(capital)) continue;
            point = toCapitals ? capital : capital + run.toSmall;
            break;
        }
    }
    return encodeText(points);
}

}  // namespace

std::u32string decodeText(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += takeCodePoint(text);
    return points;
}

std::string encodeText(std::u32string_view text) {
    std::string bytes;
    for (const char32_t point : text) {
        const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        const unsigned lead = following == 0 ? 0 : 0xff80U >> following;
        bytes += static_cast<char>(lead | point >> (6 * following));
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (point >> (6 * i) & 0x3f));
    }
    return bytes;
}

int textLength(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) takeCodePoint(text);
    return length;
}

void removeLastCharacter(std::string& text) {
    std::string_view rest = text;
    std::size_t last = 0;
    while (!rest.empty()) {
        last = text.size() - rest.size();
        takeCodePoint(rest);
    }
    text.resize(last);
}

std::string toUpper(std::string_view text) {
    return changeCase(text, true);
}

std::string toLower(std::string_view text) {
    return changeCase(text, false);
}

std::string formatNumber(double number) {
    std::array<char, 320> digits{};  // room for the largest double
    const int decimals = number == std::floor(number) ? 0 : 2;
    // Adding 0.0 turns negative zero into plain zero, which would otherwise print with a minus.
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), number + 0.0, std::chars_format::fixed, decimals);
    return {digits.data(), result.ptr};
}

double parseNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Also keeps out inf, nan and a second minus, which from_chars would take.
    if (text.find_first_of("0123456789.") != 0) return 0;

    double size = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), size, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // An out-of-range result leaves size alone, so the text must tell the direction: a point
        // before the first nonzero digit means too small.
        const bool tiny = text[text.find_first_not_of('0')] == '.';
        size = tiny ? 0 : std::numeric_limits<double>::max();
    }
    return negative ? -size : size;
}

int parseInteger(std::string_view text) {
    return saturatedInteger(parseNumber(text));
}

int saturatedInteger(double number) {
    constexpr double LARGEST = std::numeric_limits<int>::max();
    // NaN would pass through clamp, and casting it to int is undefined.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, -LARGEST, LARGEST));
}

std::string_view intern(std::string_view text) {
    // A set never moves its elements, so views given out earlier stay valid as it grows.
    static std::set<std::string, std::less<>> texts;
    return *texts.emplace(text).first;
}

}  // namespace umberlok
