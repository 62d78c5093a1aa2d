/*
 * Moves the whole process into a throwaway copy of the game's data and, at the end, back out
 * before deleting it.
 */
#include "lab/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace umberlok::lab {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the X's inside this very string, which then holds the folder's name.
    std::string name = fs::temp_directory_path() / "umberlok-lab-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    own_ = name;
    fs::copy(UMBERLOK_DATA_DIR, own_, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::current_path(own_);
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so failures are dropped.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(own_, ignored);
}

}  // namespace umberlok::lab
