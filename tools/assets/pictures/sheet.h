#pragma once

#include "assets/pictures/declarations.h"

namespace umberlok::assets {

struct Exhibit {
    std::string name;
    Layout layout;
    std::vector<Image> frames;
};

struct SheetOptions {
    int scale = 4;
    bool masks = false;
    bool tile = false;
};

// Whether a name fits one of the comma-separated globs.
bool matchesAny(const std::string& name, const std::string& patterns);

// The exhibits enlarged and labelled, in rows.
Image contactSheet(const std::vector<Exhibit>& exhibits, const SheetOptions& options);

}  // namespace umberlok::assets
