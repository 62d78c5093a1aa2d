#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/kind.h"
#include "engine/picture.h"

namespace umberlok {

struct KeyEvent;
struct MouseEvent;
struct PadEvent;

// One thing in a room. A kind is a class built on this one that overrides handlers (keep them public) and has a
// DEFINE_KIND.
class Instance {
    // Every query reads these, so they lie next to the position and the picture.
    const KindInfo* kind_ = nullptr;
    std::uint64_t id_ = 0;
    Rect cells_;
    bool present_ = false;

public:
    static constexpr std::size_t ALARM_COUNT = 12;
    static constexpr int ALARM_IDLE = -1;

    Instance() { alarm.fill(ALARM_IDLE); }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance();

    // The handlers of a frame, in the order in which they run. Collision handlers (see KindBuilder::meets) come before
    // endStep.
    virtual void beginStep() {}
    virtual void onAlarm(int /*which*/) {}
    virtual void onKey(const KeyEvent& /*event*/) {}
    virtual void onMouse(const MouseEvent& /*event*/) {}
    virtual void step() {}
    virtual void leftRoom() {}  // its mask has been inside the room and is now wholly outside
    virtual void endStep() {}
    virtual void draw() { drawSelf(); }  // in room coordinates, by depth; not while invisible
    virtual void drawScreen() {}         // in screen coordinates, over the room
    virtual void animationEnd() {}

    // The handlers of a life.
    virtual void create() {}
    virtual void readNote(std::string_view /*note*/) {}  // what a room's text says of a placed instance, after create
    virtual void roomStart() {}                          // after all placed instances exist
    virtual void onDestroy() {}                          // not when the room ends
    virtual void onDeactivate() {}
    virtual void onPad(const PadEvent& /*event*/) {}  // reaches inactive instances too
    virtual void roomEnd() {}

    // Leaves queries and events at once, then runs onDestroy. The fields stay readable until the frame ends.
    void destroy();
    bool destroyed() const { return destroyed_; }
    bool present() const { return present_; }  // neither destroyed nor deactivated

    const KindInfo& kind() const { return *kind_; }
    std::uint64_t id() const { return id_; }  // grows with every creation

    template <class T>
    bool is() const {
        return kind_->isA(kindOf<T>());
    }
    template <class T>
    T* as() {
        return is<T>() ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* as() const {
        return is<T>() ? static_cast<const T*>(this) : nullptr;
    }

    // The only way to move an instance of a fixed kind, or to tell that its picture has grown. Others just assign x and
    // y.
    void placeAt(double newX, double newY);

    // The rectangle round the mask, in the room. Empty without a picture.
    Rect bounds() const { return boundsAt(x, y); }
    Rect boundsAt(double atX, double atY) const {
        if (!picture) return {};
        const Rect mask = picture->discs.empty() && xScale == 1 && yScale == 1 ? picture->mask : shapedMask();
        return mask.moved(toPixel(atX), toPixel(atY));
    }
    int discRadius() const;  // 0 when the mask is a rectangle
    int width() const { return picture ? picture->width : 0; }
    int height() const { return picture ? picture->height : 0; }

    void play(Picture newPicture, double speed);  // from its first frame; assigning `picture` keeps frame and speed
    bool reachedFrame(int number) const { return frameBefore_ < number && frame >= number; }  // true for one frame
    void drawSelf() const;

    double x = 0;
    double y = 0;
    Picture picture;
    double frame = 0;
    double animationSpeed = 1;
    int depth = 0;  // larger is further back
    bool visible = true;

    // Scale stretches the mask too, but mirroring and rotation leave it alone.
    double xScale = 1;
    double yScale = 1;
    double angle = 0;
    double alpha = 1;
    Colour blend = WHITE;

    // Frames until onAlarm. Each kind names its own with an enum.
    std::array<int, ALARM_COUNT> alarm{};

private:
    friend class Runtime;
    friend class SpatialIndex;
    friend class World;
    template <class>
    friend class Ref;

    Rect shapedMask() const;
    bool animate(double ticks);  // tells whether it ran past the last frame
    const std::shared_ptr<Instance*>& anchor();

    bool destroyed_ = false;
    bool filed_ = false;
    bool hasBeenInRoom_ = false;
    bool underMouse_ = false;
    std::uint16_t dueAlarms_ = 0;
    std::uint64_t joinedPhase_ = 0;
    std::uint64_t animatedUntil_ = 0;
    double frameBefore_ = 0;
    std::shared_ptr<Instance*> anchor_;
};

// A checked link to an instance: empty once its target has been destroyed or its room has ended.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target && !target->destroyed() ? target->anchor() : nullptr) {}

    T* get() const { return anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return anchor_ && *anchor_; }
    bool operator==(const Instance* other) const { return (anchor_ ? *anchor_ : nullptr) == other; }

private:
    std::shared_ptr<Instance*> anchor_;
};

// Creates an instance and runs its create handler. What the caller writes afterwards wins.
Instance& spawn(const KindInfo& kind, double x, double y);

template <class T>
T& spawn(double x = 0, double y = 0) {
    return static_cast<T&>(spawn(kindOf<T>(), x, y));
}

template <class T>
T& spawn(Point at) {
    return spawn<T>(at.x, at.y);
}

// An inactive instance is in no query and gets no event, from this moment on.
void deactivateAllExcept(const Instance& keeper);
void activateAll();

}  // namespace umberlok
