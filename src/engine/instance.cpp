/*
 * Lets an instance leave the world, move, work out its mask and advance its animation. The world
 * of the runtime keeps the instances, so creation, removal, moves and activation are passed on to
 * it. Links from elsewhere go through one shared cell, made on first demand, which points back
 * here until destroy or the destructor nulls it.
 */
#include "engine/instance.h"

#include "engine/draw.h"
#include "engine/runtime.h"

namespace umberlok {

Instance::~Instance() {
    if (anchor_) *anchor_ = nullptr;
}

void Instance::destroy() {
    if (destroyed_) return;
    runtime().world().remove(*this);
    onDestroy();
    // Links last through the handler, so that it can tell which of them point here.
    if (anchor_) *anchor_ = nullptr;
}

void Instance::placeAt(double newX, double newY) {
    x = newX;
    y = newY;
    runtime().world().refile(*this);
}

int Instance::discRadius() const {
    if (!picture || picture->discs.empty()) return 0;
    return picture->discs[wrappedFrame(frame, static_cast<int>(picture->discs.size()))];
}

Rect Instance::shapedMask() const {
    // A disc ignores the scale: radius 8 spans -8 to 7. Below this line a picture must be set,
    // which boundsAt checks first.
    if (const int radius = discRadius(); radius > 0) return {-radius, -radius, radius - 1, radius - 1};
    const Rect& mask = picture->mask;
    const double wide = std::abs(xScale);
    const double high = std::abs(yScale);
    // Edges are inclusive, so the pixel after the last is scaled and then stepped back: 0 to 9 at
    // scale 2 becomes 0 to 19, not 18.
    return {toPixel(mask.left * wide), toPixel(mask.top * high), toPixel((mask.right + 1) * wide) - 1,
            toPixel((mask.bottom + 1) * high) - 1};
}

void Instance::play(Picture newPicture, double speed) {
    picture = newPicture;
    frame = 0;
    frameBefore_ = 0;
    animationSpeed = speed;
}

void Instance::drawSelf() const {
    drawPicture(picture, frame, x, y, {xScale, yScale, angle, alpha, blend});
}

bool Instance::animate(double ticks) {
    if (!picture) return false;
    const double count = picture->frames;
    const auto wrap = [&] {
        if (frame >= 0 && frame < count) return false;
        // Flooring also brings a negative frame back into range: with 4 frames, -1 becomes 3 and
        // 9.5 becomes 1.5.
        frame -= std::floor(frame / count) * count;
        return true;
    };
    wrap();  // a frame left over from a longer picture ends nothing
    frameBefore_ = frame;
    frame += animationSpeed * ticks;
    const bool ended = wrap();
    // Below every frame number, so that reachedFrame(0) holds when the animation comes round.
    if (ended) frameBefore_ = -1;
    return ended;
}

const std::shared_ptr<Instance*>& Instance::anchor() {
    if (!anchor_) anchor_ = std::make_shared<Instance*>(this);
    return anchor_;
}

Instance& spawn(const KindInfo& kind, double x, double y) {
    return runtime().world().spawn(kind, x, y);
}

void deactivateAllExcept(const Instance& keeper) {
    runtime().world().deactivateAllExcept(keeper);
}

void activateAll() {
    runtime().world().activateAll();
}

}  // namespace umberlok
