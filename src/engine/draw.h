#pragma once

#include <string>
#include <string_view>

#include "engine/draw_list.h"

// For draw handlers: coordinates are the room's in draw() and the screen's in drawScreen().

namespace umberlok {

// The whole frame that a growing frame number shows.
int wrappedFrame(double frame, int count);

void drawPicture(Picture picture, double frame, double x, double y, const Style& style = {});

// A piece of a picture's first frame, with the piece's top left at (x, y).
void drawPicturePart(Picture picture, const Rect& part, double x, double y, const Style& style = {});

// Both corners are included.
void drawRectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha = 1);
void drawDisc(double x, double y, double radius, Colour colour, double alpha = 1);

// Covers all that is shown, wherever the view is: for fades and darkness.
void drawOverEverything(Colour colour, double alpha);

// Every character takes one cell; one that the font lacks leaves its cell blank.
class Font {
public:
    Font() = default;

    // The n-th character of the list is the n-th frame of the strip. A frame taller than the line stands on it, and
    // what is above reaches over the line: that is where the accents over capitals go. The letters hang from the top
    // of the line, and may leave room under them for the marks of the line below.
    static Font fromStrip(Picture strip, std::string_view characters, int lineHeight, int letterHeight);
    static Font fromTrueType(std::string_view file, Size cell);

    Size cell() const { return cell_; }
    int letterHeight() const { return letterHeight_; }
    bool has(char32_t character) const;
    void draw(std::string_view text, double x, double y, Colour colour, double alpha = 1) const;

private:
    Size cell_;
    int letterHeight_ = 0;
    int above_ = 0;  // rows of each frame over the line
    Picture strip_;
    std::u32string characters_;
    std::string_view trueTypeFile_;
};

}  // namespace umberlok
