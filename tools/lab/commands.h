#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The lab's commands, one file each. main.cpp fills in their options. They report a failure by throwing.

namespace umberlok {
class Session;
}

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
    std::string with;
    std::uint64_t seed = 1;
    std::string keys;
    std::string customLevels;
    std::optional<int> frames;
    std::string shot;
    std::string map;
    int scale = 1;
    int width = 320;
    std::string locale = "en";
    bool phone = false;
};
void run(const RunOptions& options);

struct LevelsOptions {
    int level = 1;
    std::string seeds;
    std::string with;
    bool instances = false;
};
void levels(const LevelsOptions& options);

struct SoakOptions {
    std::uint64_t seed = 1;
    std::uint64_t frames = 100000;
};
void soakGame(const SoakOptions& options);

// As `run` and `levels` both do, so that a seed gives the same level in each. The feature may be empty.
void startLevel(Session& session, int level, const std::string& feature);

}  // namespace umberlok::lab
