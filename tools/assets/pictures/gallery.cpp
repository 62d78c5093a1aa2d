/*
 * Loads the palette and the declarations of a folder, and draws each declaration on demand,
 * keeping the result by name. The commands of a drawing receive the gallery itself, so one drawing
 * can set off others before it is finished. A declaration without commands gets a crossed box in
 * its declared size and number of frames.
 */
#include "assets/pictures/gallery.h"

#include "assets/pictures/commands.h"
#include "assets/pictures/shapes.h"

namespace umberlok::assets {
namespace {

Drawing standIn(const Layout& layout) {
    constexpr Pixel MAGENTA{'?', {255, 0, 255, 255}};
    constexpr Pixel DARK_MAGENTA{'?', {110, 0, 110, 160}};
    Canvas canvas(layout.width, layout.height, DARK_MAGENTA);
    drawBox(canvas, canvas.area(), MAGENTA);
    drawLine(canvas, {{0, 0}, {layout.width - 1, layout.height - 1}}, MAGENTA);
    return {std::vector(layout.frames, canvas), false};
}

}  // namespace

std::vector<Image> Drawing::images() const {
    std::vector<Image> result;
    for (const Canvas& frame : frames) result.push_back(imageOf(frame));
    return result;
}

Gallery::Gallery(Palette palette, Declarations declarations)
    : palette_(std::move(palette)), declarations_(std::move(declarations)) {}

Gallery Gallery::read(const std::filesystem::path& folder) {
    std::vector<PictureSource> sources;
    for (const auto& file : sourcesIn(folder, ".pic")) {
        // The first step of the relative path names the folder: `ships/small/a.pic` belongs to
        // `ships`.
        sources.push_back({*file.lexically_relative(folder).begin(), readSource(file)});
    }
    return {Palette(readSource(folder / "palette.txt")), declare(sources)};
}

const Declaration& Gallery::find(const std::string& name, const SourceLine& user) const {
    const auto found = declarations_.find(name);
    if (found == declarations_.end()) user.fail("unknown name '" + name + "'");
    if (underWay_.contains(name)) user.fail("'" + name + "' is drawn from itself");
    return found->second;
}

const Drawing& Gallery::drawing(const Declaration& declaration) {
    if (const auto found = drawings_.find(declaration.name); found != drawings_.end()) return found->second;
    // The name is listed only while its commands run, so that `find` can refuse a picture that
    // leads back to itself.
    underWay_.insert(declaration.name);
    Drawing result = declaration.commands.empty() ? standIn(declaration.layout) : runCommands(declaration, *this);
    underWay_.erase(declaration.name);
    // References handed out earlier stay good, since adding to a `std::map` does not move its
    // entries.
    return drawings_[declaration.name] = std::move(result);
}

}  // namespace umberlok::assets
