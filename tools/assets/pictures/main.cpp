/*
 * Offers two subcommands: `build` writes the generated code and the data files, and `sheet` writes
 * a labelled contact sheet as a PNG. Both first read the whole gallery from the source folder, so
 * a fault in a declaration stops either of them. Exceptions raised by that work end up on the
 * error stream and give exit code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "assets/common/output.h"
#include "assets/pictures/generated_code.h"
#include "assets/pictures/sheet.h"

namespace {

using namespace umberlok::assets;

Image sheetOf(Gallery& gallery, const std::string& patterns, const SheetOptions& options) {
    std::vector<Exhibit> exhibits;
    for (const auto& [name, declaration] : gallery.declarations()) {
        // Only matching pictures are asked for here, though drawing them may draw others that they
        // paste.
        if (matchesAny(name, patterns))
            exhibits.push_back({name, declaration.layout, gallery.drawing(declaration).images()});
    }
    // A mistyped pattern thus ends in an error rather than in an empty sheet.
    if (exhibits.empty()) throw std::runtime_error("no picture matches '" + patterns + "'");
    return contactSheet(exhibits, options);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the text under assets/pictures into pictures. See docs/PICTURES.md.");
    // Exactly one subcommand must be given, which is why both can share `sources` and why just one
    // of the branches below runs.
    app.require_subcommand(1);
    std::string sources;

    BuildOptions buildOptions;
    CLI::App* build = app.add_subcommand("build", "Write the names, the pixels and the files that the game loads");
    build->add_option("sources", sources)->required()->check(CLI::ExistingDirectory);
    build->add_option("code", buildOptions.codeFolder, "Where the C++ goes")->required();
    build->add_option("data", buildOptions.dataFolder, "Where `file` declarations go")->required();
    build->add_option("--folders", buildOptions.folders, "The folders that get a header")->required();
    build->add_flag("--require-drawn", buildOptions.requireDrawn, "Fail on a picture that is only declared");

    SheetOptions sheetOptions;
    std::string patterns;
    std::string output;
    CLI::App* sheet = app.add_subcommand("sheet", "Draw an enlarged, labelled contact sheet");
    sheet->add_option("sources", sources)->required()->check(CLI::ExistingDirectory);
    sheet->add_option("patterns", patterns, "Globs, parted by commas")->required();
    sheet->add_option("output", output, "The PNG file to write")->required();
    sheet->add_option("--scale", sheetOptions.scale)->check(CLI::Range(1, 32))->capture_default_str();
    sheet->add_flag("--masks", sheetOptions.masks, "Mark origins and masks");
    sheet->add_flag("--tile", sheetOptions.tile, "Repeat each picture three by three");

    // Returns from `main` by itself after a parse error or a request for help, so nothing is read
    // or written in those cases. The options are bound to the variables above, which must outlive
    // this call.
    CLI11_PARSE(app, argc, argv);
    try {
        Gallery gallery = Gallery::read(sources);
        // A subcommand converts to true when it was given on the command line.
        if (*build) buildPictures(gallery, buildOptions);
        if (*sheet) writeIfChanged(output, encodePng(sheetOf(gallery, patterns, sheetOptions)));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
