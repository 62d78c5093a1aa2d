#include "assets/pictures/generated_code.h"

#include <algorithm>
#include <sstream>

#include "assets/common/output.h"

namespace umberlok::assets {
namespace {

using Pictures = std::vector<const Declaration*>;  // sorted by name

constexpr std::string_view NOTICE = "// Written by compile-pictures from assets/pictures. Do not edit.\n";

// Nothing but names, so that neither a redraw nor a new mask compiles the game again.
std::string headerCode(const Pictures& pictures, const std::string& folder) {
    std::ostringstream infos;
    std::ostringstream handles;
    for (const Declaration* picture : pictures) {
        if (picture->folder != folder) continue;
        infos << "extern const PictureInfo " << picture->name << ";\n";
        handles << "inline constexpr Picture " << picture->name << "{&picture_info::" << picture->name << "};\n";
    }
    std::ostringstream code;
    code << NOTICE << "#pragma once\n\n#include \"engine/picture.h\"\n\nnamespace umberlok {\n\n"
         << "namespace picture_info {\n"
         << infos.view() << "}\n\n"
         << handles.view() << "\n}\n";
    return code.str();
}

void writeInfo(std::ostream& code, const Declaration& picture, int number) {
    const Layout& layout = picture.layout;
    const Mask mask = layout.mask();
    const std::string discs = mask.discs.empty() ? "" : picture.name + "_discs";
    if (!discs.empty()) {
        code << "constexpr int " << discs << "[] = {";
        for (const int radius : mask.discs) code << radius << ", ";
        code << "};\n";
    }
    code << "extern constinit const PictureInfo " << picture.name << "{\"" << picture.name << "\", " << layout.width
         << ", " << layout.height << ", " << layout.origin.x << ", " << layout.origin.y << ", " << layout.frames
         << ", {" << mask.left << ", " << mask.top << ", " << mask.right << ", " << mask.bottom << "}, {" << discs
         << "}, " << number << ", {}};\n";
}

std::string infosCode(const Pictures& pictures) {
    std::ostringstream code;
    code << NOTICE
         << "#include <array>\n\n#include \"engine/picture.h\"\n\nnamespace umberlok {\n\nnamespace picture_info {\n";
    for (int number = 0; const Declaration* picture : pictures) writeInfo(code, *picture, number++);
    code << "}\n\nstd::span<const Picture> allPictures() {\n"
         << "static constexpr std::array<Picture, " << pictures.size() << "> ALL{{\n";
    for (const Declaration* picture : pictures) code << "Picture{&picture_info::" << picture->name << "},\n";
    code << "}};\nreturn ALL;\n}\n\n}\n";
    return code.str();
}

std::string stripsCode(const Pictures& pictures, Gallery& gallery) {
    std::ostringstream code;
    code << NOTICE << "#include <array>\n\n#include \"engine/picture.h\"\n\nnamespace umberlok {\n\n"
         << "const PictureStrip& builtInStrip(Picture picture) {\n"
         << "static constexpr std::array<PictureStrip, " << pictures.size() << "> STRIPS{{\n"
         << std::boolalpha;
    for (const Declaration* picture : pictures) {
        const Drawing& drawing = gallery.drawing(*picture);
        code << "{" << asStringView(encodePng(stripOf(drawing.images()))) << ", " << drawing.drawn << "},\n";
    }
    code << "}};\nreturn STRIPS.at(picture->number);\n}\n\n}\n";
    return code.str();
}

}  // namespace

void buildPictures(Gallery& gallery, const BuildOptions& options) {
    Pictures pictures;
    for (const auto& [name, declaration] : gallery.declarations()) {
        const Drawing& drawing = gallery.drawing(declaration);
        if (options.requireDrawn && !drawing.drawn) declaration.line.fail("'" + name + "' is not drawn");
        if (declaration.role == Declaration::Role::File) {
            writeIfChanged(options.dataFolder / name, encodePng(stripOf(drawing.images())));
        } else if (declaration.role == Declaration::Role::Picture) {
            if (std::ranges::count(options.folders, declaration.folder) == 0) {
                declaration.line.fail("'" + declaration.folder + "' is not one of the folders that have a header");
            }
            pictures.push_back(&declaration);
        }
    }
    const auto output = options.codeFolder / "pictures";
    for (const std::string& folder : options.folders)
        writeIfChanged(output / (folder + ".h"), headerCode(pictures, folder));
    writeIfChanged(output / "infos.cpp", infosCode(pictures));
    writeIfChanged(output / "strips.cpp", stripsCode(pictures, gallery));
}

}  // namespace umberlok::assets
