#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace umberlok::assets {

struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Rgba&) const = default;
};

// The colour seen when `top` lies over `bottom`.
Rgba over(Rgba top, Rgba bottom);

struct Offset {
    int x = 0;
    int y = 0;

    bool operator==(const Offset&) const = default;
};

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A rectangle of cells. Reading outside it gives an empty cell, and writing outside it does nothing.
template <typename Cell>
class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Cell cell = {})
        : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, cell) {}

    // The raster whose cell at x, y is cellAt(x, y).
    static Raster from(int width, int height, auto cellAt) {
        Raster raster(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) raster.set(x, y, cellAt(x, y));
        }
        return raster;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    Area area() const { return {0, 0, width_, height_}; }
    const Cell* data() const { return cells_.data(); }

    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    Cell at(int x, int y) const { return contains(x, y) ? cells_[y * width_ + x] : Cell{}; }
    void set(int x, int y, Cell cell) {
        if (contains(x, y)) cells_[y * width_ + x] = cell;
    }
    void fill(Area area, Cell cell) {
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) set(area.x + x, area.y + y, cell);
        }
    }
    void put(const Raster& other, Offset place) {
        for (int y = 0; y < other.height_; ++y) {
            for (int x = 0; x < other.width_; ++x) set(place.x + x, place.y + y, other.at(x, y));
        }
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
};

using Image = Raster<Rgba>;

// Equal frames side by side.
Image stripOf(const std::vector<Image>& frames);

std::string encodePng(const Image& image);

}  // namespace umberlok::assets
