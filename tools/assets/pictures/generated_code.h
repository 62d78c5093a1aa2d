#pragma once

#include "assets/pictures/gallery.h"

namespace umberlok::assets {

struct BuildOptions {
    std::filesystem::path codeFolder;
    std::filesystem::path dataFolder;
    std::vector<std::string> folders;  // each gets a header, even when it is empty
    bool requireDrawn = false;
};

// Writes the names, the facts and the pixels as C++, and the `file` declarations as PNG strips.
void buildPictures(Gallery& gallery, const BuildOptions& options);

}  // namespace umberlok::assets
