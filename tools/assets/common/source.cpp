/*
 * Turns source text into numbered lines of words and lists source files. readSource passes a
 * file's text to parseSource, which keeps only lines where splitWords finds words. The number kept
 * with them lets SourceLine::fail name the place.
 */
#include "assets/common/source.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace umberlok::assets {
namespace {

// A quoted word may hold spaces. A # at the start of a word ends the line, so a b#c # d gives a
// and b#c.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

}  // namespace

void SourceLine::fail(const std::string& complaint) const {
    throw SourceError(file + ":" + std::to_string(number) + ": " + complaint);
}

// Empty pieces are kept: "a,,b" split at commas gives three, and an empty text gives one.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::vector<SourceLine> parseSource(const std::string& text, const std::string& fileName) {
    std::vector<SourceLine> lines;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted before empty lines are dropped, so the numbers match the file.
        ++number;
        line.erase(0, line.find_first_not_of(' '));
        if (auto words = splitWords(line); !words.empty()) lines.push_back({fileName, number, line, std::move(words)});
    }
    return lines;
}

std::vector<SourceLine> readSource(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw SourceError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return parseSource(text.str(), file.string());
}

std::vector<std::filesystem::path> sourcesIn(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the list repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace umberlok::assets
