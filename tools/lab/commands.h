#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The lab's commands, one file each. main.cpp fills in their options. They report a failure by throwing.

namespace umberlok::lab {

void list(const std::string& subject);

void exportAssets(const std::filesystem::path& folder);

struct SheetOptions {
    std::string patterns;
    std::string output;
    int scale = 4;
    bool masks = false;
};
void sheet(const SheetOptions& options);

struct RunOptions {
    std::string room;
    int level = 0;
    std::uint64_t seed = 1;
    std::string keys;
    std::optional<int> frames;
    std::string shot;
    std::string map;
    int scale = 1;
    int width = 320;
    std::string locale = "en";
    bool phone = false;
};
void run(const RunOptions& options);

}  // namespace umberlok::lab
