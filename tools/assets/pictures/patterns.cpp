/*
 * Draws textures from numbers: dithered bands, speckles, fitted stones and a fireball. Chance
 * comes from a hash of the seed and a position or index, not from a generator with a state, so no
 * value depends on the order of drawing. Apart from the speckles, the patterns choose their paints
 * by a share along a ramp.
 */
#include "assets/pictures/patterns.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace umberlok::assets {
namespace {

// A number from 0 up to 1 that depends on nothing but its arguments.
double noise(int seed, int a, int b, int c = 0) {
    std::uint64_t state = 0;
    for (const int value : {seed, a, b, c}) {
        // The state is mixed after each value, so the order of the arguments matters. Going
        // through unsigned types keeps negative values and overflow well defined.
        state += 0x9E3779B97F4A7C15 + static_cast<std::uint32_t>(value);
        state = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9;
        state = (state ^ (state >> 27)) * 0x94D049BB133111EB;
        state ^= state >> 31;
    }
    // Keeps the upper 53 bits, as many as a double holds exactly, so the result cannot round up to
    // 1.
    return static_cast<double>(state >> 11) * 0x1p-53;
}

// The paint that lies `share` of the way through a ramp.
Pixel along(const std::vector<Pixel>& ramp, double share) {
    const int count = static_cast<int>(ramp.size());
    // With four paints a share of 0.6 gives index 2. The clamp matters, since dithering and
    // shading give shares below 0 and above 1. The ramp must not be empty.
    return ramp[std::clamp(static_cast<int>(std::floor(share * count)), 0, count - 1)];
}

// Each cell holds the heart of one stone, and a pixel belongs to the nearest heart. The cells repeat without end.
Offset stoneAt(int x, int y, const Canvas& canvas, Offset cells, int seed) {
    constexpr double SCATTER = 0.8;
    // The middle of the pixel, measured in cells: with 4 cells over 64 pixels, x = 24 gives 1.53
    // and so column 1.
    const double u = (x + 0.5) * cells.x / canvas.width();
    const double v = (y + 0.5) * cells.y / canvas.height();
    const Offset home{static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v))};
    Offset nearest;
    double least = std::numeric_limits<double>::max();
    // Stagger and scatter can push a heart out of its own cell, so the cells around must be
    // searched too.
    for (int row = home.y - 2; row <= home.y + 2; ++row) {
        // Moves every other row by half a cell, as in brickwork.
        const double stagger = wrapped(row, cells.y) % 2 * 0.5;
        for (int column = home.x - 2; column <= home.x + 2; ++column) {
            const auto scatter = [&](int axis) {
                return SCATTER * (noise(seed, wrapped(column, cells.x), wrapped(row, cells.y), axis) - 0.5);
            };
            const double dx = column + 0.25 + stagger + scatter(0) - u;
            const double dy = row + 0.5 + scatter(1) - v;
            if (dx * dx + dy * dy < least) {
                least = dx * dx + dy * dy;
                // Kept unwrapped, while the noise above takes wrapped cells: pixels on both sides
                // of an edge can then be compared, and the pattern still repeats. A caller must
                // wrap the cell before using it for noise.
                nearest = {column, row};
            }
        }
    }
    return nearest;
}

struct Puff {
    double x = 0;
    double y = 0;
    double radius = 0;
    double heat = 0;
};

// Rings of puffs, the outermost and coolest first. As the fire decays they part, shrink and cool.
std::vector<Puff> puffsOf(double radius, double decay, int seed) {
    struct Ring {
        int count;
        double distance, size, heat, lifetime;
    };
    // The order matters, because `drawBlast` paints later puffs over earlier ones.
    constexpr Ring RINGS[] = {{10, 0.68, 0.31, 0.42, 1.15}, {6, 0.38, 0.34, 0.70, 0.85}, {1, 0.04, 0.38, 1.05, 0.5}};
    std::vector<Puff> puffs;
    for (const Ring& ring : RINGS) {
        for (int i = 0; i < ring.count; ++i) {
            const auto chance = [&](int what) { return noise(seed, ring.count, i, what); };
            const double spent = decay / (ring.lifetime * (0.75 + 0.5 * chance(0)));
            // This puff has burnt out. The single puff in the middle lasts to a decay of 0.625 at
            // most, the outer ones longer.
            if (spent >= 1) continue;
            const double angle = 2 * std::numbers::pi * (i + 0.6 * chance(1)) / ring.count;
            const double size = ring.size * (0.8 + 0.4 * chance(2)) * (1 - 0.8 * spent * spent);
            // The limit of 1 - size keeps the puff inside the radius of the blast.
            const double distance = std::min(ring.distance * (0.88 + 0.24 * chance(3)) + 0.3 * decay, 1 - size);
            // No point is further than about 0.71 from the middle of a pixel, so a radius of at
            // least 0.8 keeps a tiny puff from falling between pixels.
            puffs.push_back({radius * distance * std::cos(angle), radius * distance * std::sin(angle),
                             std::max(radius * size, 0.8), ring.heat * (1 - 0.75 * decay)});
        }
    }
    return puffs;
}

}  // namespace

void drawBands(Canvas& canvas, Area area, const std::vector<Pixel>& paints, int ditherRows) {
    constexpr int ORDER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Shifts each pixel by up to nearly half of `ditherRows` up or down before its band is
            // chosen; 0 gives hard edges. With two paints, 8 rows and `ditherRows` 4, row 3 has a
            // share of 0.67 at x = 0 but 0.42 at x = 1, so the paints mingle there.
            const double nudge = ((ORDER[y % 4][x % 4] + 0.5) / 16 - 0.5) * ditherRows;
            canvas.set(area.x + x, area.y + y, along(paints, (y + 0.5 + nudge) / area.height));
        }
    }
}

void drawSpeckle(Canvas& canvas, Area area, Pixel paint, double density, int seed) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // The noise takes positions on the canvas, not in the area, so moving the area
            // uncovers other speckles instead of moving them. A density of 1 fills everything, as
            // noise stays below 1.
            if (noise(seed, x, y) < density) canvas.set(x, y, paint);
        }
    }
}

void drawRock(Canvas& canvas, Offset cells, const std::vector<Pixel>& paints, int seed) {
    // At least three paints are needed, or no body tone is left to choose from.
    const std::vector<Pixel> body(paints.begin() + 1, paints.end() - 1);
    const auto stone = [&](int x, int y) { return stoneAt(x, y, canvas, cells, seed); };
    canvas = Canvas::from(canvas.width(), canvas.height(), [&](int x, int y) {
        const Offset own = stone(x, y);
        // Looking only right and down puts the seam on one side of each border, one pixel wide. It
        // goes before the rim, which marks the top edge of a stone.
        if (stone(x, y + 1) != own || stone(x + 1, y) != own) return paints.front();
        if (stone(x, y - 1) != own) return paints.back();
        // The last argument differs from the 0 and 1 used for scatter, so a stone's tone is
        // independent of its place.
        return along(body, noise(seed, wrapped(own.x, cells.x), wrapped(own.y, cells.y), 2));
    });
}

void drawBlast(Canvas& canvas, double radius, double decay, const std::vector<Pixel>& paints, int seed) {
    if (radius <= 0) return;
    for (const Puff& puff : puffsOf(radius, decay, seed)) {
        // A puff is hottest a little above and left of its middle, which leaves a dark crescent that makes it round.
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const double dx = (x + 0.5 - canvas.width() / 2.0 - puff.x) / puff.radius;
                const double dy = (y + 0.5 - canvas.height() / 2.0 - puff.y) / puff.radius;
                if (dx * dx + dy * dy > 1) continue;
                const double shade = (dx + 0.2) * (dx + 0.2) + (dy + 0.25) * (dy + 0.25);
                // A fresh outer puff of heat 0.42 has a share of 0.54 at its hottest point, and
                // falls below 0 at its lower right edge, where the first paint is used.
                canvas.set(x, y, along(paints, puff.heat + 0.12 - 0.36 * shade));
            }
        }
    }
}

}  // namespace umberlok::assets
