/*
 * Reads, writes and lists files, and reports failure through return values. Reading takes a file
 * whole and then, if wanted, cuts it into lines; writing goes through a temporary file beside the
 * target, which replaces it in one step.
 */
#include "engine/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace umberlok {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t LARGEST_FILE = 16 << 20;

// Flushing hands the C library's buffer to the system, and fsync then sends it to the disk, so the
// order matters. The file is closed even when an earlier step failed, and a failed close counts as
// a failed write.
bool writeDurably(const std::string& path, std::string_view contents) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // The size is checked before memory is taken for it. A missing file or a folder ends here
    // through the error.
    if (error || size > LARGEST_FILE) return {};
    std::string contents(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), static_cast<std::streamsize>(size))) return {};
    return contents;
}

std::optional<std::vector<std::string>> readLines(const std::string& path) {
    const auto contents = readFile(path);
    if (!contents) return {};
    return splitLines(*contents);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) lines.emplace_back(takeLine(text));
    return lines;
}

std::string_view takeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its LF, so the step is limited to what is left. "a\r\nb" gives "a"
    // and leaves "b"; "a\n" leaves nothing, so no empty line follows it.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool writeFile(const std::string& path, std::string_view contents) {
    const std::string temporary = path + ".new";
    if (writeDurably(temporary, contents) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    deleteFile(temporary);
    return false;
}

bool deleteFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop and keeps the names found so far; a missing folder gives an empty
    // list.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (name.ends_with(extension) && fileExists(entry->path())) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace umberlok
