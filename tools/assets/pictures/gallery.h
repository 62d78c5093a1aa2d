#pragma once

#include <set>

#include "assets/pictures/declarations.h"
#include "assets/pictures/palette.h"

namespace umberlok::assets {

struct Drawing {
    std::vector<Canvas> frames;
    bool drawn = true;  // false for a stand-in, and for whatever pastes one

    std::vector<Image> images() const;
};

// Everything that the sources declare. A picture is drawn when it is first asked for.
class Gallery {
public:
    Gallery(Palette palette, Declarations declarations);
    static Gallery read(const std::filesystem::path& folder);

    const Palette& palette() const { return palette_; }
    const Declarations& declarations() const { return declarations_; }

    // An unknown name, or one that is still being drawn, is a fault in `user`.
    const Declaration& find(const std::string& name, const SourceLine& user) const;
    const Drawing& drawing(const Declaration& declaration);

private:
    Palette palette_;
    Declarations declarations_;
    std::map<std::string, Drawing> drawings_;
    std::set<std::string> underWay_;
};

}  // namespace umberlok::assets
