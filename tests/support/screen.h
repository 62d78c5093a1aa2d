#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.h"

// What the last frame shows.

namespace umberlok {

// Its texts in the order of drawing. Letters that follow each other on one line, with single spaces, are one text.
std::vector<std::string> shownTexts();

// The same, in one colour only.
std::vector<std::string> shownTexts(Colour colour);

// Wherever a picture is drawn, on the screen.
std::vector<Point> placesOf(Picture picture);

}  // namespace umberlok
