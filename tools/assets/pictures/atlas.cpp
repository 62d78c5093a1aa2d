/*
 * Packs the frames of many pictures into one image of fixed width. Each picture becomes a block of
 * equal cells, the blocks go onto shelves, and only then is the height known and are the pixels
 * copied. A picture needs at least one frame, no wider than the image, or the columns would come
 * to 0 and be divided by.
 */
#include "assets/pictures/atlas.h"

#include <algorithm>
#include <numeric>

namespace umberlok::assets {
namespace {

constexpr int ATLAS_WIDTH = 2048;
constexpr int GAP = 1;  // a turned or stretched picture may sample just past its edge

}  // namespace

Atlas packAtlas(const std::vector<std::vector<Image>>& pictures) {
    Atlas atlas;
    std::vector<Offset> sizes;
    for (const auto& frames : pictures) {
        const int count = static_cast<int>(frames.size());
        const int columns = std::min(count, ATLAS_WIDTH / frames.front().width());
        atlas.places.push_back({{}, columns});
        // Ten frames 300 wide make 6 columns and, rounded up, 2 rows: a block 1800 wide.
        sizes.push_back({columns * frames.front().width(), (count + columns - 1) / columns * frames.front().height()});
    }

    // Tallest first, each onto the first shelf that has room for it.
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return sizes[i].y; });
    std::vector<Offset> shelfEnds;
    int height = GAP;
    for (const std::size_t i : order) {
        auto shelf = std::ranges::find_if(shelfEnds, [&](Offset end) { return end.x + sizes[i].x <= ATLAS_WIDTH; });
        if (shelf == shelfEnds.end()) {
            // Blocks come tallest first, so the first one on a shelf sets its height and later
            // ones fit beside it.
            shelf = shelfEnds.insert(shelf, {0, height});
            height += sizes[i].y + GAP;
        }
        atlas.places[i].corner = *shelf;
        shelf->x += sizes[i].x + GAP;
    }

    atlas.image = Image(ATLAS_WIDTH, height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto [corner, columns] = atlas.places[i];
        for (int n = 0; const Image& frame : pictures[i]) {
            atlas.image.put(frame, {corner.x + n % columns * frame.width(), corner.y + n / columns * frame.height()});
            ++n;
        }
    }
    return atlas;
}

}  // namespace umberlok::assets
