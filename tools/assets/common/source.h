#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace umberlok::assets {

// One line of a text source that says something: blank lines and comments are dropped on reading.
struct SourceLine {
    std::string file;
    int number = 0;
    std::string text;                // as written, without its indentation
    std::vector<std::string> words;  // split at spaces, up to a word that begins with '#'; "quotes" keep words together

    [[noreturn]] void fail(const std::string& complaint) const;
};

// A fault in a source. Its text reads "file:line: complaint", which editors can jump to.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::string> split(std::string_view text, char separator);

std::vector<SourceLine> parseSource(const std::string& text, const std::string& fileName);
std::vector<SourceLine> readSource(const std::filesystem::path& file);

// Every file under a folder with the given extension, in a fixed order.
std::vector<std::filesystem::path> sourcesIn(const std::filesystem::path& folder, const std::string& extension);

}  // namespace umberlok::assets
