#pragma once

#include <span>
#include <string_view>

#include "engine/geometry.h"

namespace umberlok {

// What the game knows of a picture. Its pixels are the platform's business.
struct PictureInfo {
    std::string_view name;
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    int frames = 1;
    Rect mask;                   // relative to the origin
    std::span<const int> discs;  // when not empty, the mask is a disc round the origin with this radius by frame
    int number = -1;             // its place among allPictures(); -1 for a picture that was loaded from a file
    std::string_view file;       // the PNG strip of a loaded picture
};

// A handle to a picture: cheap to copy and compared by identity. The names (sBat, sBrick) come from "pictures/*.h".
class Picture {
public:
    constexpr Picture() = default;
    constexpr explicit Picture(const PictureInfo* info) : info_(info) {}

    constexpr explicit operator bool() const { return info_ != nullptr; }
    constexpr const PictureInfo* operator->() const { return info_; }
    constexpr bool operator==(const Picture&) const = default;

private:
    const PictureInfo* info_ = nullptr;
};

// A built-in picture's pixels. Each has a file of its own, so that only what is shown is ever unpacked.
struct PictureStrip {
    std::string_view png;  // the frames side by side
    bool drawn = false;
};

// These two are written by the asset compiler.
std::span<const Picture> allPictures();  // sorted by name
const PictureStrip& builtInStrip(Picture picture);

// The built-in picture of that name, or none. For text sources and tools: code uses the generated names.
Picture findPicture(std::string_view name);

// A horizontal strip of equal frames in a PNG file, with its origin at the top left; none when the file is unusable.
Picture loadPicture(std::string_view file, int frames = 1);

}  // namespace umberlok
