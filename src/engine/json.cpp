/*
 * Reads a file into one JSON object, answers typed lookups from memory and writes the object back
 * on save. The text is first scanned for numbers too large for a double, then parsed under a depth
 * limit; whatever does not yield an object becomes an empty one, so lookups can rely on having an
 * object. Setters change memory alone, and nothing reaches the file before save.
 */
#include "engine/json.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/text.h"

namespace umberlok {
namespace {

using Json = nlohmann::json;

// Whether a number too far out for a double lies beyond its largest rather than below its smallest.
bool isTooLarge(std::string_view number) {
    // Without an exponent this is the full length, so the digits are the whole number and the
    // exponent text is empty.
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    const std::size_t first = digits.find_first_of("123456789");
    // Zeros alone stay zero whatever the exponent, so they are not large.
    if (first == digits.npos) return false;
    const std::size_t point = std::min(digits.find('.'), digits.size());
    // The power of ten of the first nonzero digit: "123.4" has it at 0 with the point at 3, giving
    // 2; "0.005" has it at 4 with the point at 1, giving -3.
    const long long order =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    const std::string_view exponent = number.substr(std::min(exponentAt + 1, number.size()));
    // The sign is enough, because the caller asks only about numbers already out of range, which
    // are either huge or tiny.
    return order + parseInteger(exponent) > 0;
}

// The JSON library turns a whole file away for one number larger than a double holds. Such a number saturates here,
// as it does in every other file.
std::string withHugeNumbersSaturated(std::string text) {
    constexpr std::string_view LARGEST = "1.7976931348623157e308";
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            // Digits within strings must stay untouched.
            if (letter == '\\') ++at;
            inString = letter != '"';
            continue;
        }
        inString = letter == '"';
        if (letter != '-' && (letter < '0' || letter > '9')) continue;

        const std::size_t end = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
        // A view into text: it must not be read once the replacement below has changed the string.
        const std::string_view number(text.data() + at, end - at);
        double value = 0;
        if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range &&
            isTooLarge(number.substr(letter == '-' ? 1 : 0))) {
            const std::string saturated = (letter == '-' ? "-" : "") + std::string(LARGEST);
            text.replace(at, number.size(), saturated);
            // Stops on the last character written, as the loop itself steps past it.
            at += saturated.size() - 1;
        } else {
            at = end - 1;
        }
    }
    return text;
}

}  // namespace

// After the constructor, object holds a JSON object even if the file was unusable; find and the
// setters depend on that.
struct JsonFile::Document {
    Json object;

    std::optional<double> number(const std::string& key) const {
        const auto value = object.find(key);
        if (value == object.end()) return {};
        // Flags count as 1 and 0, which is how integer can read a flag; flag in turn takes a
        // nonzero number as true.
        if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
        if (value->is_number()) return value->get<double>();
        return {};
    }
};

JsonFile::JsonFile(std::string path) : path_(std::move(path)), document_(std::make_unique<Document>()) {
    // Writing a value back recurses into it, so endless nesting would overflow the stack.
    constexpr int DEEPEST = 64;
    bool tooDeep = false;
    // Returning false makes the parser drop the value. Once set, tooDeep stays set, so the partly
    // dropped result can be told from a good one and discarded as a whole.
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > DEEPEST); };

    document_->object =
        Json::parse(withHugeNumbersSaturated(readFile(path_).value_or("")), watchDepth, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error gives a discarded value, which is not an object and so
    // ends up here too.
    if (tooDeep || !document_->object.is_object()) document_->object = Json::object();
}

// Defaulted here and not in the header, because deleting Document needs its full definition.
JsonFile::~JsonFile() = default;

bool JsonFile::empty() const {
    return document_->object.empty();
}

std::optional<std::string> JsonFile::text(const std::string& key) const {
    const auto value = document_->object.find(key);
    if (value == document_->object.end() || !value->is_string()) return {};
    return value->get<std::string>();
}

std::optional<int> JsonFile::integer(const std::string& key) const {
    if (const auto number = document_->number(key)) return saturatedInteger(*number);
    return {};
}

std::optional<int> JsonFile::integer(const std::string& key, int lowest, int highest) const {
    const auto number = integer(key);
    // An empty optional compares less than any number, so a missing value fails the first test and
    // stays missing.
    return number >= lowest && number <= highest ? number : std::nullopt;
}

std::optional<bool> JsonFile::flag(const std::string& key) const {
    if (const auto number = document_->number(key)) return *number != 0;
    return {};
}

std::map<std::string, std::string, std::less<>> JsonFile::texts() const {
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& entry : document_->object.items()) {
        if (entry.value().is_string()) texts[entry.key()] = entry.value().get<std::string>();
    }
    return texts;
}

void JsonFile::setText(const std::string& key, const std::string& value) {
    // Adds the key if it is new; otherwise the old value goes, whatever its type was.
    document_->object[key] = value;
}

void JsonFile::setInteger(const std::string& key, int value) {
    document_->object[key] = value;
}

void JsonFile::setFlag(const std::string& key, bool value) {
    document_->object[key] = value;
}

bool JsonFile::save() const {
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    return writeFile(path_, document_->object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace umberlok
