/*
 * Installs a small and a large font with their metrics in global. loadFonts() tries a language's
 * picture strips first and a TrueType font second, while useBuiltInFonts() takes the pictures in
 * the program. Each way ends in useFonts(), which sets fonts and metrics together. The loaders
 * reach it only after checking their files, so a false result leaves the fonts in use as they
 * were.
 */
#include "frontend/fonts.h"

#include "core/global.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/text.h"
#include "pictures/hud.h"

namespace umberlok {
namespace {

constexpr int LARGEST_METRIC = 64;

// The picture fonts' letters are drawn for these cells. A language may space its lines wider, which leaves room under
// the letters for the marks over the capitals of the line below.
struct Metrics {
    Size small{8, 8};
    Size large{16, 16};
    int offsetY = 0;
    bool messageBackground = false;
};

void useFonts(Font small, Font large, const Metrics& metrics) {
    global.fontSmall = std::move(small);
    global.fontLarge = std::move(large);
    global.fontSmallWidth = metrics.small.width;
    global.fontSmallHeight = metrics.small.height;
    global.fontLargeWidth = metrics.large.width;
    global.fontLargeHeight = metrics.large.height;
    global.fontOffsetY = metrics.offsetY;
    global.messageBackground = metrics.messageBackground;
}

void readCell(const JsonFile& file, const std::string& prefix, Size& cell) {
    // The prefix completes the key, as in fontSmallWidth. Without a value the cell keeps the
    // number it already has.
    cell.width = file.integer(prefix + "Width", 1, LARGEST_METRIC).value_or(cell.width);
    cell.height = file.integer(prefix + "Height", 1, LARGEST_METRIC).value_or(cell.height);
}

int readOffset(const JsonFile& file) {
    return file.integer("fontOffsetY", -LARGEST_METRIC, LARGEST_METRIC).value_or(0);
}

bool loadPictureFonts(const std::string& folder) {
    const auto lines = readLines(folder + "charset");
    if (!lines || lines->empty()) return false;
    const std::string& characters = lines->front();
    // Counted in code points, not bytes, so é is one letter of the strip.
    const Picture small = loadPicture(folder + "charset_small.png", textLength(characters));
    const Picture large = loadPicture(folder + "charset.png", textLength(characters));
    if (!small || !large) return false;

    const JsonFile description(folder + "font.json");
    Metrics metrics{.offsetY = readOffset(description)};
    readCell(description, "fontSmall", metrics.small);
    readCell(description, "fontLarge", metrics.large);
    // Untouched defaults keep the heights the letters were drawn for: a fontSmallHeight of 10 is
    // passed beside the drawn 8.
    const Metrics drawnFor;
    useFonts(Font::fromStrip(small, characters, metrics.small.height, drawnFor.small.height),
             Font::fromStrip(large, characters, metrics.large.height, drawnFor.large.height), metrics);
    return true;
}

bool isTrueTypeFile(const std::string& path) {
    using namespace std::string_view_literals;
    // A file that cannot be read becomes empty text, which has none of these beginnings.
    const std::string bytes = readFile(path).value_or("");
    // The suffix sv keeps the zero bytes. As a plain C string the first prefix would be empty and
    // match every file.
    return bytes.starts_with("\0\1\0\0"sv) || bytes.starts_with("true") || bytes.starts_with("OTTO");
}

bool loadTrueTypeFonts(const std::string& localeFolder) {
    const std::string ownChoice = localeFolder + "font.json";
    const std::optional<std::string> ownName = JsonFile(ownChoice).text("fontName");
    const std::string name = ownName ? *ownName : JsonFile("locale/fonts.json").text("fontName").value_or("");
    const std::string folder = "locale/fonts/" + name + "/";
    const std::string file = folder + "font/" + name + ".ttf";
    if (!isTrueTypeFile(file)) return false;

    // Metrics come from beside the name: a language that names its own font must describe it in
    // the same file, since the one in the font's folder is then not read.
    const JsonFile description(ownName ? ownChoice : folder + "font.json");
    Metrics metrics{.offsetY = readOffset(description),
                    .messageBackground = description.flag("messageBackground").value_or(false)};
    readCell(description, "font", metrics.small);
    // Only one cell is described, and the large one doubles it: 8 by 8 gives 16 by 16.
    metrics.large = {2 * metrics.small.width, 2 * metrics.small.height};
    useFonts(Font::fromTrueType(file, metrics.small), Font::fromTrueType(file, metrics.large), metrics);
    return true;
}

}  // namespace

bool loadFonts(const std::string& localeFolder) {
    return loadPictureFonts(localeFolder + "charset/") || loadTrueTypeFonts(localeFolder);
}

void useBuiltInFonts() {
    const Metrics metrics;
    useFonts(Font::fromStrip(sFontSmall, BUILT_IN_CHARACTERS, metrics.small.height, metrics.small.height),
             Font::fromStrip(sFontLarge, BUILT_IN_CHARACTERS, metrics.large.height, metrics.large.height), metrics);
}

}  // namespace umberlok
