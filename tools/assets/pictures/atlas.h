#pragma once

#include "assets/pictures/image.h"

namespace umberlok::assets {

struct Atlas {
    // A picture's frames run left to right from its corner, `columns` of them to a row.
    struct Place {
        Offset corner;
        int columns = 1;
    };

    Image image;
    std::vector<Place> places;  // in the order of the pictures
};

// Each picture is given as its frames.
Atlas packAtlas(const std::vector<std::vector<Image>>& pictures);

}  // namespace umberlok::assets
