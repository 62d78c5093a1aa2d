#pragma once

#include <map>
#include <string_view>

#include "assets/common/source.h"
#include "assets/pictures/canvas.h"

namespace umberlok::assets {

class Palette {
public:
    explicit Palette(const std::vector<SourceLine>& lines);

    // What a key paints with; '.' erases. An unknown key is a fault in `line`.
    Pixel paint(char key, const SourceLine& line) const;
    std::vector<Pixel> paints(std::string_view keys, const SourceLine& line) const;

private:
    std::map<char, Rgba> colours_;
};

}  // namespace umberlok::assets
