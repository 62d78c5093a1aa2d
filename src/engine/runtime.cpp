/*
 * Runs the game frame by frame and moves it from room to room. A frame samples the input, sends
 * the events in a fixed order, moves the view, draws and animates. Handlers only note down a wish
 * for another room, a restart or the end, and finishFrame() carries it out once no handler is
 * running. Entering a room replaces the room, view and tiles, keeps persistent instances and
 * creates the placed ones. The free functions reach all this through the pointer that the
 * constructor sets, so a Runtime must exist before they are called.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/define_kind.h"
#include "engine/query.h"

namespace umberlok {

Runtime::Runtime(GameDescription game, SystemFacts system, std::optional<std::uint64_t> seed)
    : game_(std::move(game)), system_(std::move(system)) {
    // A constructor that throws gets no destructor call, so the pointer of the runtime already
    // there stays as it is.
    if (detail::currentRuntime) throw std::logic_error("only one game can run at a time");
    detail::currentRuntime = this;
    if (seed) this->seed(*seed);
    // Has no effect if a seed was given, as seed() has fixed it by now.
    reseedFromClock();
}

Runtime::~Runtime() {
    detail::currentRuntime = nullptr;
}

void Runtime::seed(std::uint64_t seed) {
    generator_ = Random(seed);
    seedIsFixed_ = true;
}

void Runtime::reseedFromClock() {
    if (!seedIsFixed_) generator_ = Random(std::chrono::system_clock::now().time_since_epoch().count());
}

void Runtime::start() {
    // A room requested in here is dropped, because changeRoom() clears the request on the way into
    // the first room.
    if (game_.onStart) game_.onStart();
    enterRoom(game_.firstRoom);
}

void Runtime::runFrame(const InputRecord& record) {
    if (ended_) return;
    ++frameCount_;
    audio_.advance();
    input_.sample(record);
    sendPadEvents();
    send(Event::BeginStep, &Instance::beginStep);
    runAlarms();
    sendKeyEvents();
    sendMouseEvents();
    send(Event::Step, &Instance::step);
    findLeavers();
    findCollisions();
    send(Event::EndStep, &Instance::endStep);
    // Comes after everything that moves instances in the step, so the picture shows the view where
    // its target now stands.
    followTarget();
    drawRoom(Rect{0, 0, view_.width - 1, view_.height - 1}.moved(toPixel(view_.x), toPixel(view_.y)));
    drawScreen();
    animate();
    // Set after the handlers have run, so quitting wins over a restart asked for in the same
    // frame.
    if (record.quit) request_ = Request::End;
    finishFrame();
}

void Runtime::send(Event event, void (Instance::*handler)()) {
    world_.runPhase(world_.listeners(event), [handler](Instance& instance) { (instance.*handler)(); });
}

void Runtime::sendPadEvents() {
    for (const PadEvent& event : input_.padEvents()) {
        // Walks a copy of the list, so handlers may create or destroy instances. Unlike the other
        // phases, this one tests destroyed_ and not present_.
        for (Instance* instance : World::List(world_.listeners(Event::Pad))) {
            if (!instance->destroyed_) instance->onPad(event);
        }
    }
}

// All count down before any fires, so that an alarm set by another alarm waits its full time.
void Runtime::runAlarms() {
    const World::List& listeners = world_.listeners(Event::Alarm);
    world_.runPhase(listeners, [](Instance& instance) {
        instance.dueAlarms_ = 0;
        // An alarm set to 1 before this phase fires in this frame. One at 0 or below is left
        // alone.
        for (std::size_t which = 0; which < Instance::ALARM_COUNT; ++which) {
            if (instance.alarm[which] > 0 && --instance.alarm[which] == 0) instance.dueAlarms_ |= 1U << which;
        }
    });
    world_.runPhase(listeners, [](Instance& instance) {
        // Clearing the lowest set bit takes alarms in rising order: with bits 101, alarm 0 fires
        // and then alarm 2. The handler may remove its own instance, which ends the loop.
        for (unsigned due = instance.dueAlarms_; due != 0 && instance.present_; due &= due - 1) {
            const int which = std::countr_zero(due);
            if (instance.alarm[which] != 0) continue;  // set anew by an earlier handler
            // Made idle before the call, so that the handler can set the same alarm again.
            instance.alarm[which] = Instance::ALARM_IDLE;
            instance.onAlarm(which);
        }
    });
}

void Runtime::sendKeyEvents() {
    if (input_.keyEvents().empty()) return;
    world_.runPhase(world_.listeners(Event::Key), [&](Instance& instance) {
        // An instance gets all keys of the frame before the next one gets any. It is tested each
        // time because an earlier key may have removed it.
        for (const KeyEvent& event : input_.keyEvents()) {
            if (instance.present_) instance.onKey(event);
        }
    });
}

void Runtime::sendMouseEvents() {
    const Point pointer = input_.mouseInRoom();
    world_.runPhase(world_.listeners(Event::Mouse), [&](Instance& instance) {
        // Rounded down first: a pointer at 10.7 is on pixel 10, not 11.
        const bool over = instance.bounds().contains(toPixel(std::floor(pointer.x)), toPixel(std::floor(pointer.y)));
        const auto sendIf = [&](bool happened, MouseEvent::Action action, MouseButton button = MouseButton::Left) {
            if (happened && instance.present_) instance.onMouse({action, button, over});
        };
        // The exchange stores the new state and yields the old one, so Entered and Left are sent
        // only on a change. The events below go to every listener, which reads from the event
        // whether the pointer is over it.
        sendIf(std::exchange(instance.underMouse_, over) != over, over ? MouseEvent::Entered : MouseEvent::Left);
        for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
            sendIf(input_.mousePressed(button), MouseEvent::Pressed, button);
            // A click that starts and ends within one frame still gives Pressed, Held and
            // Released, in that order.
            sendIf(input_.mouseHeld(button) || input_.mousePressed(button), MouseEvent::Held, button);
            sendIf(input_.mouseReleased(button), MouseEvent::Released, button);
        }
        sendIf(input_.wheel() != 0, input_.wheel() > 0 ? MouseEvent::WheelUp : MouseEvent::WheelDown);
    });
}

void Runtime::findLeavers() {
    const Rect whole{0, 0, room_.width - 1, room_.height - 1};
    world_.runPhase(world_.listeners(Event::LeftRoom), [&](Instance& instance) {
        const bool inside = instance.picture ? instance.bounds().overlaps(whole)
                                             : whole.contains(toPixel(instance.x), toPixel(instance.y));
        // Fires on the step from inside to outside only. An instance that stays outside is not
        // told again until it has been back in.
        if (std::exchange(instance.hasBeenInRoom_, inside) && !inside) instance.leftRoom();
    });
}

void Runtime::findCollisions() {
    world_.runPhase(world_.listeners(Event::Collision), [&](Instance& instance) {
        for (const CollisionHandler& handler : instance.kind_->collisions) {
            if (world_.members(*handler.partner).present == 0) continue;
            for (Instance* partner : query::allMeeting(*handler.partner, instance)) {
                // Both are tested before each call, as an earlier handler may have removed either
                // of them.
                if (instance.present_ && partner->present_) handler.run(instance, *partner);
            }
        }
    });
}

void Runtime::followTarget() {
    const Instance* target = view_.follows ? query::first(*view_.follows) : nullptr;
    if (!target) return;
    const auto follow = [](double edge, double size, double position, double border, double roomSize) {
        // Moves the edge only as far as needed. With an edge at 0, size 240, border 80 and the
        // target at 200, it becomes 200 + 80 - 240 = 40.
        edge = std::min(std::max(edge, position + border - size), position - border);
        // The 0 is applied last, so a room smaller than the view is shown from its top left.
        return std::max(std::min(edge, roomSize - size), 0.0);
    };
    view_.x = follow(view_.x, view_.width, target->x, view_.borderX, room_.width);
    view_.y = follow(view_.y, view_.height, target->y, view_.borderY, room_.height);
}

void Runtime::animate() {
    world_.runPhase(world_.animated(), [](Instance& instance) {
        if (instance.animate(1) && instance.kind_->handles(Event::AnimationEnd)) instance.animationEnd();
    });
}

void Runtime::finishFrame() {
    world_.sweep();
#ifndef NDEBUG
    world_.checkIndex();
#endif
    // An end or a restart goes before a room request. A restart clears persistent instances too,
    // and does so before roomEnd() could reach them.
    if (const Request request = std::exchange(request_, Request::None); request != Request::None) {
        if (game_.onEnd) game_.onEnd();
        ended_ = request == Request::End;
        if (!ended_) {
            world_.clear(/*keepPersistent=*/false);
            start();
        }
    } else {
        followRoomRequests();
    }
    // Copied last, so that sounds started by the new room's instances belong to this frame.
    soundCommands_ = audio_.commands();
    audio_.clearCommands();
}

Room Runtime::loadRoom(std::string_view name) const {
    const auto source = std::ranges::find(game_.rooms, name, &RoomSource::name);
    if (source == game_.rooms.end()) throw std::runtime_error("no room is called " + std::string(name));
    return parseRoom(source->name, source->text, game_.rooms);
}

void Runtime::enterRoom(RoomId id) {
    enterRoom(loadRoom(id.name));
}

void Runtime::enterRoom(Room room) {
    changeRoom(std::move(room));
    followRoomRequests();
}

// A room that asks for another as it starts is never shown.
void Runtime::followRoomRequests() {
    while (!requestedRoom_.empty()) changeRoom(requestedRoom_ == room_.name ? room_ : loadRoom(requestedRoom_));
}

void Runtime::changeRoom(Room next) {
    // Sent while the old room is still in place. Requests made by these handlers are cleared on
    // the next line.
    for (Instance& instance : all<Instance>()) instance.roomEnd();
    requestedRoom_.clear();
    world_.clear(/*keepPersistent=*/true);
    input_.clearEdges();
    room_ = std::move(next);

    const Size screen = window_.screen;
    view_ = {0, 0, screen.width, screen.height, room_.follows, screen.width / 2.0, static_cast<double>(room_.borderY)};
    if (room_.framed != Size{}) {
        // An area 320 wide on a screen 400 wide gives x = -40 when centred, and -80 when the right
        // edges are to meet.
        view_.x = (room_.framed.width - screen.width) / (room_.framedRight ? 1.0 : 2.0);
        view_.y = (room_.framed.height - screen.height) / 2.0;
    }

    tiles_.clear();
    for (const Tile& tile : room_.tiles) tiles_.add(tile.picture, tile.part, tile.area.left, tile.area.top, tile.depth);
    for (const Room::Placement& placement : room_.placements) {
        Instance& instance = world_.spawn(*placement.kind, placement.at.x, placement.at.y);
        if (placement.picture) {
            instance.picture = placement.picture;
            // The new picture changes the bounds that the instance was filed under when it was
            // spawned.
            world_.refile(instance);
        }
        if (!placement.note.empty()) instance.readNote(placement.note);
    }
    // Waits until all placements exist, so that these handlers can find any instance of the room.
    for (Instance& instance : all<Instance>()) instance.roomStart();
    world_.sweep();
    followTarget();
}

std::uint64_t Runtime::hash() const {
    std::uint64_t hash = generator_.state();
    // Adding 0.0 turns -0.0 into 0.0, so that equal values give equal hashes although their bits
    // differ.
    const auto mix = [&](double value) { hash = Random(hash ^ std::bit_cast<std::uint64_t>(value + 0.0)).next(); };
    const auto mixName = [&](std::string_view name) {
        for (const char letter : name) mix(letter);
    };
    mixName(room_.name);
    for (const Instance* instance : world_.members(kindOf<Instance>()).all) {
        mixName(instance->kind_->name);
        mixName(instance->picture ? instance->picture->name : "");
        for (const double value : {instance->x, instance->y, instance->frame, 1.0 * instance->depth}) mix(value);
        for (const int frames : instance->alarm) mix(frames);
    }
    return hash;
}

}  // namespace umberlok
