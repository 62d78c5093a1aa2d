#pragma once

#include <map>
#include <optional>

#include "assets/common/source.h"
#include "assets/pictures/image.h"

namespace umberlok::assets {

// Relative to the origin, both ends included.
struct Mask {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::vector<int> discs;  // a radius a frame; the rectangle then bounds the largest
};

// All that is known of a picture without drawing it.
struct Layout {
    int width = 0;
    int height = 0;
    int frames = 1;
    Offset origin;
    std::optional<Mask> declaredMask;

    Mask mask() const;
};

struct Command {
    SourceLine line;
    std::vector<SourceLine> rows;  // those of a grid
};

struct Declaration {
    enum class Role { Picture, Part, File };

    Role role = Role::Picture;
    std::string name;
    std::string folder;
    SourceLine line;
    Layout layout;
    std::vector<std::string> letters;  // of a font: what each frame shows
    std::vector<Command> commands;
};

using Declarations = std::map<std::string, Declaration>;

struct PictureSource {
    std::string folder;
    std::vector<SourceLine> lines;
};

Declarations declare(const std::vector<PictureSource>& sources);

// The code points of a UTF-8 text.
std::vector<std::string> lettersOf(const std::string& text);

}  // namespace umberlok::assets
