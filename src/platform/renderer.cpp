/*
 * Draws a list of commands, in order, into one 32-bit image that is kept from frame to frame. Each
 * command goes to the draw() for its type. Pictures take one of three ways: a plain copy or SDL
 * blit when neither scaled nor turned, a lookup by column and row when only scaled, and a full
 * inverse transform for each pixel when turned. What is written straight into the image is first
 * clipped to it, as the pixel access in those loops relies on.
 */
#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace umberlok {
namespace {

constexpr Uint8 OPAQUE = 255;

// An alpha outside 0 to 1 is held to the nearest end, where a bare cast would wrap round.
Uint8 toOpacity(double alpha) {
    return static_cast<Uint8>(std::clamp(toPixel(alpha * OPAQUE), 0, int{OPAQUE}));
}

Uint32 packed(Colour colour) {
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

// Each channel is scaled on its own: 200 under a tint of 128 gives 200 * 128 / 255 = 100, and a
// white tint changes nothing. The pixel's alpha is lost here, so blend() reads it from the source.
Uint32 tinted(Uint32 pixel, Colour tint) {
    const Colour own = Colour::fromHex(pixel);
    return own.red * tint.red / 255 << 16 | own.green * tint.green / 255 << 8 | own.blue * tint.blue / 255;
}

// Red and blue share one multiplication, since fades and darkness cover the whole screen.
Uint32 mixed(Uint32 under, Uint32 over, Uint32 opacity) {
    // Adds one from 128 upwards, so that 255 becomes 256 and a full opacity replaces the pixel
    // entirely, while 0 still leaves it alone.
    const Uint32 weight = opacity + (opacity >> 7);  // out of 256
    const auto mix = [&](Uint32 channels) {
        // The two weights add up to 256, so each channel's sum fits in 16 bits: red cannot
        // overflow the word, nor blue run into red. The mask drops the fractions. For example, 200
        // over 0 at opacity 128 has the weight 129, and 25800 >> 8 gives 100.
        return ((over & channels) * weight + (under & channels) * (256 - weight)) >> 8 & channels;
    };
    return mix(0xff00ff) | mix(0x00ff00);
}

}  // namespace

const SDL_Surface& Renderer::render(const DrawList& list) {
    // The image is made anew only when the size changes, and the reference returned before then no
    // longer holds.
    if (!image_ || Size{image_->w, image_->h} != list.size) {
        image_.reset(
            required(SDL_CreateRGBSurfaceWithFormat(0, list.size.width, list.size.height, 32, SDL_PIXELFORMAT_RGB888),
                     "cannot make the game's image"));
    }
    SDL_FillRect(image_.get(), nullptr, packed(list.background));
    for (const DrawCommand& command : list.commands) std::visit([this](const auto& what) { draw(what); }, command);
    return *image_;
}

void Renderer::draw(const PictureDraw& command) {
    Pixels pixels = pictures_.frame(command.picture, command.frame);
    if (!pixels.surface) return;
    const Rect& part = command.part;
    // The edges of a part are inclusive, so one from 0 to 15 is 16 pixels wide.
    pixels.area = {pixels.area.x + part.left, pixels.area.y + part.top, part.right - part.left + 1,
                   part.bottom - part.top + 1};
    const Style& style = command.style;
    if (style.xScale == 1 && style.yScale == 1 && style.angle == 0) {
        blit(pixels, command.x - command.originX, command.y - command.originY, style.blend, style.alpha);
    } else if (style.angle == 0) {
        blitUpright(pixels, command);
    } else {
        blitTransformed(pixels, command);
    }
}

void Renderer::draw(const GlyphDraw& command) {
    SDL_Surface* glyph = glyphs_.glyph(command.fontFile, command.pixelSize, command.character);
    if (!glyph) return;
    const Rect& cell = command.cell;
    // Centres the glyph in its cell: 9 pixels in a cell from 0 to 19 start at (20 - 9) / 2 = 5. A
    // glyph larger than the cell sticks out on both sides. Glyphs are white, so the tint gives
    // them their colour.
    blit({glyph, {0, 0, glyph->w, glyph->h}}, cell.left + (cell.right - cell.left + 1 - glyph->w) / 2,
         cell.top + (cell.bottom - cell.top + 1 - glyph->h) / 2, command.colour, command.alpha);
}

void Renderer::draw(const RectDraw& command) {
    const Rect area = clipped(command.area);
    if (area.empty()) return;
    const Uint32 colour = packed(command.colour);
    const Uint8 opacity = toOpacity(command.alpha);
    for (int y = area.top; y <= area.bottom; ++y) {
        Uint32* row = &pixelAt(*image_, 0, y);
        for (int x = area.left; x <= area.right; ++x) row[x] = mixed(row[x], colour, opacity);
    }
}

void Renderer::draw(const DiscDraw& command) {
    // Only the rows are clipped here; the columns are left to the drawing of each row.
    const Rect rows = clipped({0, command.y - command.radius, 0, command.y + command.radius});
    for (int y = rows.top; y <= rows.bottom; ++y) {
        // The extra half pixel rounds the disc off and keeps the root's argument positive. Radius
        // 2 gives a reach of 2 in the middle row and of 1 two rows away, where the root of 6.25 -
        // 4 is 1.5. No row is drawn twice, so a translucent disc comes out even.
        const int reach = static_cast<int>(std::sqrt(std::pow(command.radius + 0.5, 2) - std::pow(y - command.y, 2)));
        draw(RectDraw{{command.x - reach, y, command.x + reach, y}, command.colour, command.alpha});
    }
}

void Renderer::blit(const Pixels& pixels, int left, int top, Colour tint, double alpha) {
    // SDL would blend each pixel, and lay it as it is. Its unused channel comes out as in the picture: full.
    if (pixels.opaque && tint == WHITE && toOpacity(alpha) == OPAQUE) {
        const SDL_Rect& area = pixels.area;
        const Rect covered = clipped({left, top, left + area.w - 1, top + area.h - 1});
        if (covered.empty()) return;
        const std::size_t bytes = sizeof(Uint32) * (covered.right - covered.left + 1);
        for (int y = covered.top; y <= covered.bottom; ++y) {
            // The source moves along with the clipping: a picture placed at -3 is read from its
            // fourth column on.
            std::memcpy(&pixelAt(*image_, covered.left, y),
                        &pixelAt(*pixels.surface, area.x + covered.left - left, area.y + y - top), bytes);
        }
        return;
    }
    // Both settings stay on the surface, which other draws share, so they are set before every
    // blit.
    SDL_SetSurfaceColorMod(pixels.surface, tint.red, tint.green, tint.blue);
    SDL_SetSurfaceAlphaMod(pixels.surface, toOpacity(alpha));
    // SDL takes only the position from this rectangle, and clips the blit itself.
    SDL_Rect place{left, top, 0, 0};
    SDL_BlitSurface(pixels.surface, &pixels.area, image_.get(), &place);
}

// SDL's blits neither mirror nor turn. Each pixel of the screen looks up the pixel of the picture that lands on its
// middle.
void Renderer::blitTransformed(const Pixels& pixels, const PictureDraw& command) {
    const Style& style = command.style;
    // A scale of 0 would be divided by below, and the picture would have no extent anyway.
    if (style.xScale == 0 || style.yScale == 0) return;
    const double cosine = cosDegrees(style.angle);
    const double sine = sinDegrees(style.angle);
    const Rect covered = coveredBy(pixels, command, cosine, sine);

    const Uint32 opacity = toOpacity(style.alpha);
    for (int y = covered.top; y <= covered.bottom; ++y) {
        for (int x = covered.left; x <= covered.right; ++x) {
            // From here the sums of coveredBy() run backwards: the offset from the picture's
            // origin is turned back first and only then divided by the scale. At 90 degrees, a
            // point 5 above the origin on the screen comes from 5 to its right in the picture.
            const double dx = x + 0.5 - command.x;
            const double dy = y + 0.5 - command.y;
            const double u = command.originX + (dx * cosine - dy * sine) / style.xScale;
            const double v = command.originY + (dx * sine + dy * cosine) / style.yScale;
            // Tested before the casts, which would cut -0.5 to 0 and so repeat the edge pixels
            // outside the picture.
            if (!(u >= 0 && u < pixels.area.w && v >= 0 && v < pixels.area.h)) continue;
            blend(pixels, static_cast<int>(u), static_cast<int>(v), pixelAt(*image_, x, y), style.blend, opacity);
        }
    }
}

// Most pictures that are not drawn as they are only face the other way, or grow. Unturned, a column of the screen
// shows one column of the picture and a row one row, so each is looked up once, by the same sums as above.
void Renderer::blitUpright(const Pixels& pixels, const PictureDraw& command) {
    const Style& style = command.style;
    if (style.xScale == 0 || style.yScale == 0) return;
    const Rect covered = coveredBy(pixels, command, 1, 0);
    if (covered.empty()) return;

    const auto lookUp = [](std::vector<int>& found, int from, int to, int at, int origin, double scale, int size) {
        // The vectors are members and clearing keeps their memory, so later pictures seldom need
        // to allocate.
        found.clear();
        for (int screen = from; screen <= to; ++screen) {
            // A negative scale mirrors: with the scale -1, the origin 0 and the picture at 100,
            // screen column 99 gives -0.5 / -1 = 0.5, the picture's column 0, and column 98 gives
            // column 1.
            const double own = origin + (screen + 0.5 - at) / scale;
            // -1 marks a column or row of the screen that the picture does not reach; the loops
            // below skip it.
            found.push_back(own >= 0 && own < size ? static_cast<int>(own) : -1);
        }
    };
    lookUp(columns_, covered.left, covered.right, command.x, command.originX, style.xScale, pixels.area.w);
    lookUp(rows_, covered.top, covered.bottom, command.y, command.originY, style.yScale, pixels.area.h);

    const Uint32 opacity = toOpacity(style.alpha);
    for (int y = covered.top; y <= covered.bottom; ++y) {
        const int v = rows_[y - covered.top];
        if (v < 0) continue;
        for (int x = covered.left; x <= covered.right; ++x) {
            const int u = columns_[x - covered.left];
            if (u >= 0) blend(pixels, u, v, pixelAt(*image_, x, y), style.blend, opacity);
        }
    }
}

// The screen's pixels that the picture's corners enclose, with one to spare on each side.
Rect Renderer::coveredBy(const Pixels& pixels, const PictureDraw& command, double cosine, double sine) const {
    const Style& style = command.style;
    // Starts inside out, so that the corners set the edges.
    Rect covered{image_->w, image_->h, -1, -1};
    for (const int cornerX : {0, pixels.area.w}) {
        for (const int cornerY : {0, pixels.area.h}) {
            // Scaled first and then turned about the origin; y grows downwards, so a positive
            // angle turns the picture anticlockwise on the screen.
            const double dx = (cornerX - command.originX) * style.xScale;
            const double dy = (cornerY - command.originY) * style.yScale;
            const int x = command.x + toPixel(dx * cosine + dy * sine);
            const int y = command.y + toPixel(dy * cosine - dx * sine);
            covered = {std::min(covered.left, x - 1), std::min(covered.top, y - 1), std::max(covered.right, x),
                       std::max(covered.bottom, y)};
        }
    }
    // The result may be empty when the picture is off the screen; the callers' loops then do
    // nothing.
    return clipped(covered);
}

// Lays the picture's pixel (u, v) over the screen's.
void Renderer::blend(const Pixels& pixels, int u, int v, Uint32& target, Colour tint, Uint32 opacity) {
    const Uint32 source = pixelAt(*pixels.surface, pixels.area.x + u, pixels.area.y + v);
    // The picture's own alpha and the opacity of the draw are multiplied: 200 at an opacity of 128
    // gives 200 * 128 / 255 = 100. Pixels that are wholly transparent are skipped.
    if (source >> 24 != 0) target = mixed(target, tinted(source, tint), (source >> 24) * opacity / OPAQUE);
}

// An area wholly outside comes back with an edge past its opposite one, such as left 0 and right
// -5, so a loop from one to the other does not run.
Rect Renderer::clipped(const Rect& area) const {
    return {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, image_->w - 1),
            std::min(area.bottom, image_->h - 1)};
}

}  // namespace umberlok
