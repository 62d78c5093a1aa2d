#pragma once

#include <filesystem>

namespace umberlok::lab {

// While it lives, the current folder is a temporary copy of the game's data.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // What a path from the command line meant before the move.
    std::filesystem::path outside(const std::filesystem::path& path) const { return previous_ / path; }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path own_;
};

}  // namespace umberlok::lab
