#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace umberlok {

std::filesystem::path sourceFolder();

// The languages that the game ships: their names by their ids. Finding none fails the test that asks, whose loop over
// them would otherwise pass on nothing.
std::map<std::string, std::string, std::less<>> shippedLanguages();

// While it lives, the current folder is a fresh one, laid out as a player's: the shipped locale tree and an empty
// levels/. One made inside another shares it, so a test that holds one can start the game twice on the same files.
class WorkingFolder {
public:
    WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    ~WorkingFolder();

    // Swaps the link to the shipped locale tree for a copy, which a test may then damage.
    static void copyLocaleTree();

private:
    std::filesystem::path previous_;
    std::filesystem::path own_;
};

}  // namespace umberlok
