/*
 * Fills the canvas's draw list, first with the room and then with what lies over it in screen
 * coordinates. drawRoom() starts the list afresh and sets the canvas offset, then draws the
 * backdrop, the tiles and the instances from the greatest depth to the least. drawScreen() has to
 * follow it, since it resets the offset but adds to the same list.
 */
#include <algorithm>
#include <utility>

#include "engine/draw.h"
#include "engine/runtime.h"

namespace umberlok {

const DrawList& Runtime::drawWholeRoom() {
    // The view is swapped as well, so draw handlers that ask for it see the whole room.
    const View shown = std::exchange(view_, View{0, 0, room_.width, room_.height});
    drawRoom({0, 0, room_.width - 1, room_.height - 1});
    view_ = shown;
    return canvas_.list;
}

void Runtime::drawRoom(const Rect& shown) {
    canvas_.list.commands.clear();
    // Both ends are included: 0 to 319 is 320 wide.
    canvas_.list.size = {shown.right - shown.left + 1, shown.bottom - shown.top + 1};
    canvas_.list.background = room_.colour;
    canvas_.left = shown.left;
    canvas_.top = shown.top;

    drawBackdrop(shown);
    gatherDrawables(shown);
    for (const Drawable& drawable : drawables_) {
        if (drawable.instance) {
            // A handler that ran earlier in this loop may have removed the instance.
            if (drawable.instance->present_) drawable.instance->draw();
        } else {
            const Tile& tile = *drawable.tile;
            drawPicturePart(tile.picture, tile.part, tile.area.left, tile.area.top);
        }
    }
}

void Runtime::drawBackdrop(const Rect& shown) {
    const Picture backdrop = room_.backdrop;
    if (!backdrop) return;
    // Rounds towards the lower multiple for negative values too: -5 with step 16 gives -16, where
    // plain division would give 0.
    const auto roundDown = [](int value, int step) { return value - (value % step + step) % step; };
    for (int y = roundDown(shown.top, backdrop->height); y <= shown.bottom; y += backdrop->height) {
        for (int x = roundDown(shown.left, backdrop->width); x <= shown.right; x += backdrop->width) {
            drawPicture(backdrop, 0, x + backdrop->originX, y + backdrop->originY);
        }
    }
}

void Runtime::gatherDrawables(const Rect& shown) {
    // Added to instance ids so that they sort behind any tile's age at the same depth.
    constexpr std::uint64_t AFTER_TILES = 1ULL << 32;
    // A fixed instance's draw handler may reach this far beyond its picture.
    constexpr int MARGIN = 8;

    // The list holds bare pointers to tiles and instances, so it serves only the drawing that
    // directly follows.
    drawables_.clear();
    for (std::uint64_t age = 0; const Tile& tile : tiles_.all()) {
        if (tile.area.overlaps(shown)) drawables_.push_back({tile.depth, age++, nullptr, &tile});
    }
    const auto gather = [&](Instance& instance) {
        if (!instance.present_ || !instance.visible) return;
        drawables_.push_back({instance.depth, AFTER_TILES + instance.id_, &instance});
    };
    // Loose instances are taken wherever they are. Only those in the index are chosen by area.
    for (Instance* instance : world_.members(kindOf<Instance>()).loose) gather(*instance);
    const Rect near{shown.left - MARGIN, shown.top - MARGIN, shown.right + MARGIN, shown.bottom + MARGIN};
    world_.index().forEachNear(near, [&](Instance& instance) {
        if (instance.picture && instance.picture->frames > 1 && World::isScenery(*instance.kind_)) {
            // Scenery is animated only when it comes near the view, and catches up then: last seen
            // in frame 100 and now in 160, it advances by 60. Drawing twice in one frame adds 0.
            instance.animate(static_cast<double>(frameCount_ - std::exchange(instance.animatedUntil_, frameCount_)));
        }
        gather(instance);
    });
    std::ranges::sort(drawables_, [](const Drawable& one, const Drawable& other) {
        return one.depth != other.depth ? one.depth > other.depth : one.age < other.age;
    });
}

void Runtime::drawScreen() {
    canvas_.left = 0;
    canvas_.top = 0;
    // A copy, since sorting must not disturb the world's own list. The stable sort keeps that
    // list's order among equal depths.
    World::List byDepth = world_.listeners(Event::DrawScreen);
    std::ranges::stable_sort(byDepth, std::greater{}, &Instance::depth);
    world_.runPhase(byDepth, [](Instance& instance) {
        if (instance.visible) instance.drawScreen();
    });
}

}  // namespace umberlok
