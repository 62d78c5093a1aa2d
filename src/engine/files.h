#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths are relative to the working folder. Nothing here throws.

namespace umberlok {

bool fileExists(const std::string& path);

// Nothing for a file that is missing, unreadable, not an ordinary file, or far larger than any that the game uses.
std::optional<std::string> readFile(const std::string& path);
std::optional<std::vector<std::string>> readLines(const std::string& path);

// Lines end in LF or CR LF, which are dropped.
std::vector<std::string> splitLines(std::string_view text);
std::string_view takeLine(std::string_view& text);  // off its front; empty at its end

// Writes the whole file under another name, flushes it and renames it: on failure, or after a crash, the old file is as
// it was.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view contents);

bool deleteFile(const std::string& path);

// The sorted names, without the folder, of the files that end in an extension such as ".lvl".
std::vector<std::string> listFiles(const std::string& folder, std::string_view extension);

}  // namespace umberlok
