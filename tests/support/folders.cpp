/*
 * Finds the shipped locale data and gives tests a temporary current folder. The first
 * WorkingFolder makes and enters it, and those made while it lives only raise a count. The last
 * one destroyed cleans up, which must be the first one made, as it alone holds both paths.
 */
#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/json.h"

namespace umberlok {
namespace {

namespace fs = std::filesystem;

int foldersInUse = 0;

fs::path shippedLocales() {
    return fs::path(UMBERLOK_DATA_DIR) / "locale";
}

}  // namespace

fs::path sourceFolder() {
    return UMBERLOK_SOURCE_DIR;
}

std::map<std::string, std::string, std::less<>> shippedLanguages() {
    const fs::path list = shippedLocales() / "locales.json";
    auto languages = JsonFile(list.string()).texts();
    if (languages.empty()) ADD_FAILURE() << "no language is shipped in " << list;
    return languages;
}

WorkingFolder::WorkingFolder() {
    if (foldersInUse++ > 0) return;
    std::string name = fs::temp_directory_path() / "umberlok-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    own_ = name;
    previous_ = fs::current_path();
    fs::current_path(own_);
    fs::create_directory("levels");
    fs::create_directory_symlink(shippedLocales(), "locale");
}

WorkingFolder::~WorkingFolder() {
    if (--foldersInUse > 0) return;
    std::error_code ignored;
    // The process leaves the folder before removing it. Errors are swallowed, since a destructor
    // must not throw.
    fs::current_path(previous_, ignored);
    fs::remove_all(own_, ignored);
}

void WorkingFolder::copyLocaleTree() {
    // This removes the link itself, not the shipped tree behind it.
    fs::remove("locale");
    fs::copy(shippedLocales(), "locale", fs::copy_options::recursive);
}

}  // namespace umberlok
