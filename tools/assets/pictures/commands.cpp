/*
 * Draws a declaration's frames by running its commands in order, each through its own Stroke. A
 * Stroke finds the method for the line's first word; that method reads the other words through
 * Arguments and then either builds layers for lay() to put over the selected frames or has
 * change() replace those frames. The selection outlives the Stroke, so a frame command governs the
 * ones after it. Reading order matters throughout: plain words first, then options, and lay()
 * last, since it takes 'on' and 'behind' itself.
 */
#include "assets/pictures/commands.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "assets/pictures/arguments.h"
#include "assets/pictures/patterns.h"
#include "assets/pictures/shapes.h"

namespace umberlok::assets {
namespace {

constexpr char INK = 'k';

using Swaps = std::map<char, Pixel>;

Canvas recoloured(const Canvas& canvas, const Swaps& swaps) {
    return Canvas::from(canvas.width(), canvas.height(), [&](int x, int y) {
        const Pixel old = canvas.at(x, y);
        // Looked up by the old key, so swaps do not chain: 'ab=ba' exchanges two colours.
        const auto swap = swaps.find(old.key);
        if (swap == swaps.end()) return old;
        Pixel pixel = swap->second;
        // A drawn pixel keeps its own alpha, so a faded one stays faded; an undrawn one takes the
        // new paint's.
        if (old.drawn()) pixel.colour.alpha = old.colour.alpha;
        return pixel.key == ERASER ? Pixel{} : pixel;
    });
}

// The cells that cover an area, row by row.
std::vector<Area> cellsOf(Area area, int width, int height) {
    std::vector<Area> cells;
    for (int y = 0; y < area.height; y += height) {
        for (int x = 0; x < area.width; x += width) {
            // The last cell in a row or column is cut to fit: an area 40 wide in cells of 16 gives
            // 16, 16 and 8.
            cells.push_back(
                {area.x + x, area.y + y, std::min(width, area.width - x), std::min(height, area.height - y)});
        }
    }
    return cells;
}

// What goes to the selected frames repeats when there is too little of it.
const auto& inTurn(const auto& things, std::size_t turn) {
    // Three things over five turns go 0, 1, 2, 0, 1. The list must not be empty.
    return things[turn % things.size()];
}

std::vector<int> everyFrame(const Layout& layout) {
    std::vector<int> frames(layout.frames);
    std::iota(frames.begin(), frames.end(), 0);
    return frames;
}

// Carries out one command.
class Stroke {
public:
    // Keeps references to what it is given, so it must not outlive them. The drawing needs at
    // least one frame, whose area becomes whole_.
    Stroke(const Command& command, Gallery& gallery, Drawing& drawing, std::vector<int>& selected)
        : line_(command.line),
          rows_(command.rows),
          arguments_(command.line),
          gallery_(gallery),
          drawing_(drawing),
          selected_(selected),
          whole_(drawing.frames.front().area()) {}

    void run() {
        static const std::map<std::string, void (Stroke::*)()> COMMANDS{
            {"frame", &Stroke::frame},     {"grid", &Stroke::grid},         {"paste", &Stroke::paste},
            {"outline", &Stroke::outline}, {"recolour", &Stroke::recolour}, {"mirror", &Stroke::mirror},
            {"flip", &Stroke::flip},       {"shift", &Stroke::shift},       {"alpha", &Stroke::alpha},
            {"fill", &Stroke::fill},       {"rect", &Stroke::rect},         {"box", &Stroke::box},
            {"line", &Stroke::line},       {"polygon", &Stroke::polygon},   {"ellipse", &Stroke::ellipse},
            {"disc", &Stroke::disc},       {"bands", &Stroke::bands},       {"speckle", &Stroke::speckle},
            {"rock", &Stroke::rock},       {"blast", &Stroke::blast},       {"text", &Stroke::text}};
        const auto command = COMMANDS.find(line_.words.front());
        if (command == COMMANDS.end()) line_.fail("unknown command '" + line_.words.front() + "'");
        (this->*command->second)();
        // A word that nothing has taken, such as a misspelt option, is a fault here instead of
        // being ignored.
        arguments_.finish();
    }

private:
    // The list keeps its order and its repeats, and both matter later: the first layer goes to the
    // first number listed, and a frame listed twice is worked on twice.
    void frame() { selected_ = arguments_.frameList(static_cast<int>(drawing_.frames.size())); }

    void grid() {
        const Offset place = arguments_.option("at") ? arguments_.offset() : Offset{};
        const std::vector<Canvas> grids = readGrids();
        // Too few grids repeat, but surplus ones would never be laid, so they are a fault.
        if (grids.size() > selected_.size()) line_.fail("the grid has more frames than are selected");
        std::vector<Canvas> layers;
        for (const Canvas& grid : grids) {
            const Offset end{place.x + grid.width(), place.y + grid.height()};
            if (place.x < 0 || place.y < 0 || end.x > whole_.width || end.y > whole_.height) {
                line_.fail("a grid of " + std::to_string(grid.width()) + "x" + std::to_string(grid.height()) +
                           " reaches outside its picture");
            }
            layers.emplace_back(blank()).put(grid, place);
        }
        lay(layers);
    }

    // The options may stand in any order on the line. Their effects always come in the order crop,
    // mirror, flip, turn, scale, smooth, recolour.
    void paste() {
        const Declaration& source = gallery_.find(arguments_.word("a name"), line_);
        const auto& frames = framesOf(source);
        const auto chosen =
            arguments_.option("frames") ? arguments_.frameList(source.layout.frames) : everyFrame(source.layout);
        const Area crop = arguments_.option("crop") ? arguments_.area() : frames.front().area();
        const bool cut = arguments_.option("cut");
        const bool mirror = arguments_.option("mirror");
        const bool flip = arguments_.option("flip");
        const double degrees = arguments_.option("rotate") ? arguments_.real("degrees") : 0;
        const int scale = arguments_.option("scale") ? arguments_.integer("the scale", 1) : 1;
        const bool smooth = arguments_.option("smooth");
        const Swaps swaps = arguments_.option("recolour") ? readSwaps() : Swaps{};
        const bool tile = arguments_.option("tile");
        const auto places = arguments_.option("at") ? arguments_.offsets() : std::vector<Offset>(1);

        // With 'cut', each selected frame takes the next cell: a 64x16 crop gives four frames of a
        // 16x16 picture a piece each.
        const auto areas = cut ? cellsOf(crop, whole_.width, whole_.height) : std::vector{crop};
        const int growth = smooth ? 2 * scale : scale;
        std::vector<Canvas> layers;
        for (std::size_t turn = 0; turn < selected_.size(); ++turn) {
            // Areas, source frames and places each repeat at their own length, so two source
            // frames can alternate while four places move them.
            const Area area = inTurn(areas, turn);
            Canvas piece = cropped(frames[inTurn(chosen, turn)], area);
            if (mirror) piece = mirrored(piece);
            if (flip) piece = flipped(piece);
            piece = scaled(rotated(piece, degrees), scale);
            if (smooth) piece = smoothed(piece);
            piece = recoloured(piece, swaps);
            // Turning changes the size, and half the difference is taken off to keep the centre in
            // place: a 16x16 area at 45 degrees becomes 24x24 and moves 4 left and 4 up. Enlarging
            // alone makes no difference here, as growth allows for it, so the corner stays at the
            // given place.
            const Offset place{inTurn(places, turn).x - (piece.width() - area.width * growth) / 2,
                               inTurn(places, turn).y - (piece.height() - area.height * growth) / 2};
            if (tile) {
                layers.push_back(tiled(piece, whole_.width, whole_.height, place));
            } else {
                layers.emplace_back(blank()).put(piece, place);
            }
        }
        lay(layers);
    }

    void text() {
        const Declaration& font = gallery_.find(arguments_.word("a font"), line_);
        const auto letters = lettersOf(arguments_.word("the words in quotes"));
        if (!arguments_.option("at")) line_.fail("expected 'at X,Y'");
        Offset place = arguments_.offset();
        place = {place.x - font.layout.origin.x, place.y - font.layout.origin.y};  // each letter's origin goes there
        const int step = arguments_.option("step") ? arguments_.integer("the step", 1) : font.layout.width;
        // Three letters at a step of 6 from a font 5 wide span 17, so the text starts 8 further
        // left.
        if (arguments_.option("centre"))
            place.x -= ((static_cast<int>(letters.size()) - 1) * step + font.layout.width) / 2;
        const Swaps swaps = arguments_.option("recolour") ? readSwaps() : Swaps{};

        Canvas layer = blank();
        for (const std::string& letter : letters) {
            const auto frame = std::ranges::find(font.letters, letter) - font.letters.begin();
            // A letter that is not listed gets the list's size as its frame; one that is listed
            // may still lie beyond the font's frames.
            if (frame < std::ssize(font.letters) && frame < font.layout.frames) {
                overlay(layer, recoloured(framesOf(font)[frame], swaps), place);
            } else if (letter != " ") {
                line_.fail("'" + font.name + "' has no letter '" + letter + "'");
            }
            // A space that the font has no frame for still moves the place on.
            place.x += step;
        }
        lay({layer});
    }

    void outline() {
        const Pixel ink = arguments_.empty() ? gallery_.palette().paint(INK, line_) : readPaint();
        // change() puts the ink into the frame without overlay(), so an eraser would stay there as
        // a pixel instead of clearing one.
        if (ink.key == ERASER) line_.fail("an outline needs a colour");
        change(outlined, ink);
    }
    void recolour() { change(recoloured, readSwaps()); }
    void mirror() { change(mirrored); }
    void flip() { change(flipped); }
    void shift() {
        const Offset by = arguments_.offset();
        if (arguments_.option("wrap")) {
            // The frame is its own tile, so what leaves on one side comes back on the other.
            change(tiled, whole_.width, whole_.height, by);
        } else {
            change(shifted, by);
        }
    }
    void alpha() {
        const double share = readShare("an alpha");
        const Stencil stencil = arguments_.empty() ? Stencil{} : readStencil();
        change([&](const Canvas& canvas) {
            return Canvas::from(whole_.width, whole_.height, [&](int x, int y) {
                Pixel pixel = canvas.at(x, y);
                // Half of 255 rounds to 128. A pixel that ends at 0 loses its key as well, so
                // later stencils see it as undrawn.
                if (stencil.allows(pixel)) pixel.colour.alpha = std::lround(pixel.colour.alpha * share);
                return pixel.colour.alpha == 0 ? Pixel{} : pixel;
            });
        });
    }

    void fill() { lay({Canvas(whole_.width, whole_.height, readPaint())}); }
    void rect() {
        shape([](Canvas& canvas, Area area, Pixel paint) { canvas.fill(area, paint); }, arguments_.area());
    }
    void box() { shape(drawBox, arguments_.area()); }
    void line() { shape(drawLine, arguments_.offsets()); }
    void polygon() { shape(drawPolygon, arguments_.offsets()); }
    void ellipse() { shape(drawEllipse, arguments_.area()); }
    void disc() {
        const Offset centre = arguments_.offset();
        const int radius = arguments_.integer("a radius", 0);
        // The odd width puts a pixel at the centre: radius 3 at 10,10 gives a 7x7 area from 7,7,
        // and radius 0 a 1x1 area.
        shape(drawEllipse, Area{centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1});
    }

    void bands() {
        const auto paints = readPaints();
        const Area area = readRegion();
        // Only one argument of this call reads words, because C++ does not fix the order in which
        // arguments are evaluated; the other reads have lines of their own.
        pattern(drawBands, area, paints, arguments_.option("dither") ? arguments_.integer("a number of rows", 0) : 0);
    }
    void speckle() {
        const Pixel paint = readPaint();
        const double density = readShare("a density");
        const Area area = readRegion();
        pattern(drawSpeckle, area, paint, density, readSeed());
    }
    void rock() {
        const auto paints = readPaints();
        if (paints.size() < 3) line_.fail("rock needs keys for its seam, its body and its rim");
        // Rounded down but never 0: a 64x64 picture gives 8 and 9.
        const Offset cobbles{std::max(whole_.width / 8, 1), std::max(whole_.height / 7, 1)};
        const Offset cells = arguments_.option("cells") ? arguments_.size() : cobbles;
        pattern(drawRock, cells, paints, readSeed());
    }
    void blast() {
        const auto paints = readPaints();
        if (!arguments_.option("radii")) line_.fail("expected 'radii R0,R1,...'");
        const auto radii = arguments_.integers("R0,R1,...");
        const int seed = readSeed();
        const auto peak = std::ranges::max_element(radii);
        std::vector<Canvas> layers;
        for (auto radius = radii.begin(); radius != radii.end(); ++radius) {
            // Zero up to the first of the largest radii, then rising without reaching 1: radii
            // 4,9,6,3 give 0, 0, 1/3 and 2/3.
            const double decay = std::max(0.0, static_cast<double>(radius - peak) / (radii.end() - peak));
            drawBlast(layers.emplace_back(blank()), *radius, decay, paints, seed);
        }
        lay(layers);
    }

    Canvas blank() const { return {whole_.width, whole_.height}; }

    const std::vector<Canvas>& framesOf(const Declaration& source) {
        const Drawing& drawing = gallery_.drawing(source);
        // Once one source is not drawn, this drawing does not count as drawn either, and no later
        // source can undo that.
        drawing_.drawn = drawing_.drawn && drawing.drawn;
        return drawing.frames;
    }

    // Lays the layers over the selected frames in turn, minding `on` and `behind`.
    void lay(const std::vector<Canvas>& layers) {
        Stencil stencil;
        // 'on' and 'behind' exclude each other: if both are given, 'behind' is left over for
        // finish() to reject. Alone, it admits only pixels that are still undrawn.
        if (arguments_.option("on")) {
            stencil = readStencil();
        } else if (arguments_.option("behind")) {
            stencil.keys = CLEAR;
        }
        for (std::size_t turn = 0; turn < selected_.size(); ++turn) {
            overlay(drawing_.frames[selected_[turn]], inTurn(layers, turn), {}, stencil);
        }
    }

    // The layer is drawn once, so every selected frame gets the same pixels laid over it.
    void pattern(auto draw, const auto&... parameters) {
        Canvas layer = blank();
        draw(layer, parameters...);
        lay({layer});
    }

    // The geometry is already read when the paint is, so on the line the colour key follows the
    // coordinates.
    void shape(auto draw, const auto& geometry) { pattern(draw, geometry, readPaint()); }

    // Takes no words itself, so commands that end here do not get 'on' and 'behind' from it. A
    // change must keep the frame's size, since whole_ stands for all frames. A frame selected
    // twice is changed twice: a second mirror undoes the first.
    void change(auto changed, const auto&... parameters) {
        for (const int frame : selected_) drawing_.frames[frame] = changed(drawing_.frames[frame], parameters...);
    }

    std::vector<Pixel> readPaints() {
        const std::string keys = arguments_.word("colour keys");
        if (keys.empty()) line_.fail("expected colour keys");
        return gallery_.palette().paints(keys, line_);
    }

    Pixel readPaint() {
        const auto paints = readPaints();
        if (paints.size() != 1) line_.fail("expected one colour key");
        return paints.front();
    }

    Stencil readStencil() {
        const std::string keys = arguments_.word("colour keys");
        for (const char key : keys) {
            // The paint is not used; the call only looks the key up, with the line at hand for a
            // complaint.
            if (key != '*') gallery_.palette().paint(key, line_);
        }
        return {keys};
    }

    Swaps readSwaps() {
        const auto sides = split(arguments_.word("FROM=TO"), '=');
        if (sides.size() != 2 || sides[0].size() != sides[1].size()) line_.fail("expected FROM=TO, of equal lengths");
        gallery_.palette().paints(sides[0], line_);
        Swaps swaps;
        // 'ab=cd' turns a into c and b into d; if a key stands twice on the left, its last partner
        // counts.
        for (std::size_t i = 0; i < sides[0].size(); ++i)
            swaps[sides[0][i]] = gallery_.palette().paint(sides[1][i], line_);
        return swaps;
    }

    double readShare(const std::string& what) {
        const double share = arguments_.real(what);
        // Written as a negation so that 'nan', which from_chars accepts, fails as well.
        if (!(share >= 0 && share <= 1)) line_.fail(what + " runs from 0 to 1");
        return share;
    }

    Area readRegion() { return arguments_.option("in") ? arguments_.area() : whole_; }
    int readSeed() { return arguments_.option("seed") ? arguments_.integer("a seed", 0) : 0; }

    // One canvas for each of the frames that stand side by side.
    std::vector<Canvas> readGrids() const {
        if (rows_.empty()) line_.fail("the grid has no rows");
        std::vector<Canvas> grids;
        for (int y = 0; y < std::ssize(rows_); ++y) {
            const SourceLine& row = rows_[y];
            const std::string& text = row.words.front();
            // With fewer than three characters nothing would be left once both ends are cut off.
            if (row.words.size() > 1 || text.size() < 3 || !text.ends_with('|')) {
                row.fail("a row starts and ends with '|' and holds no spaces");
            }
            // '|ab|cd|' becomes 'ab' and 'cd', one row for each of two frames.
            const auto pieces = split(text.substr(1, text.size() - 2), '|');
            if (y > 0 && pieces.size() != grids.size())
                row.fail("ragged grid: the first row has another number of frames");
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const int width = static_cast<int>(pieces[i].size());
                // The first row settles how many frames there are and how wide each one is; later
                // rows are held to that.
                if (y == 0) grids.emplace_back(width, static_cast<int>(rows_.size()));
                if (width != grids[i].width()) {
                    row.fail("ragged grid: frame " + std::to_string(i) + " is " + std::to_string(width) +
                             " wide here and " + std::to_string(grids[i].width()) + " in the first row");
                }
                for (int x = 0; x < width; ++x) {
                    if (pieces[i][x] != CLEAR) grids[i].set(x, y, gallery_.palette().paint(pieces[i][x], row));
                }
            }
        }
        return grids;
    }

    const SourceLine& line_;
    const std::vector<SourceLine>& rows_;
    Arguments arguments_;
    Gallery& gallery_;
    Drawing& drawing_;
    // Belongs to runCommands, so a choice made by one Stroke still holds for the next.
    std::vector<int>& selected_;
    Area whole_;
};

}  // namespace

// The frames start out blank and all selected. There must be at least one, as each Stroke looks at
// the first.
Drawing runCommands(const Declaration& declaration, Gallery& gallery) {
    const Layout& layout = declaration.layout;
    Drawing drawing{std::vector(layout.frames, Canvas(layout.width, layout.height))};
    std::vector<int> selected = everyFrame(layout);
    for (const Command& command : declaration.commands) Stroke(command, gallery, drawing, selected).run();
    return drawing;
}

}  // namespace umberlok::assets
