#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/room.h"
#include "engine/system.h"
#include "engine/tiles.h"
#include "engine/world.h"

namespace umberlok {

// What the engine is told of the game that it runs.
struct GameDescription {
    std::span<const RoomSource> rooms;
    RoomId firstRoom;
    std::function<void()> onStart;  // before the first room, also after a restart
    std::function<void()> onEnd;    // the game-end event, also before a restart
};

// The running game. A frame takes one input record, and leaves a draw list and sound commands. There is one runtime at
// a time, which is the one that the engine's free functions speak to.
class Runtime {
public:
    // A seed that is given holds against reseeding from the clock.
    Runtime(GameDescription game, SystemFacts system, std::optional<std::uint64_t> seed);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    void start();  // enters the first room
    void runFrame(const InputRecord& record);
    bool ended() const { return ended_; }
    std::uint64_t frameCount() const { return frameCount_; }

    const DrawList& drawList() const { return canvas_.list; }
    std::span<const SoundCommand> soundCommands() const { return soundCommands_; }

    // For tools and tests. The first two act at once, so not from within a frame. drawWholeRoom runs the draw handlers
    // again.
    void enterRoom(RoomId id);
    void enterRoom(Room room);
    const DrawList& drawWholeRoom();
    void seed(std::uint64_t seed);
    std::uint64_t hash() const;  // of the generator and of what the engine knows of every instance

    // For the engine's free functions.
    World& world() { return world_; }
    Canvas& canvas() { return canvas_; }
    Tiles& tiles() { return tiles_; }
    Audio& audio() { return audio_; }
    Input& input() { return input_; }
    Random& generator() { return generator_; }
    Room& room() { return room_; }
    View& view() { return view_; }
    Window& window() { return window_; }
    const SystemFacts& system() const { return system_; }
    void reseedFromClock();
    void requestRoom(std::string_view name) { requestedRoom_ = name; }
    void requestEnd(bool restart) { request_ = restart ? Request::Restart : Request::End; }

private:
    enum class Request { None, End, Restart };

    // One thing to draw. Tiles go before the instances of their depth.
    struct Drawable {
        int depth = 0;
        std::uint64_t age = 0;
        Instance* instance = nullptr;
        const Tile* tile = nullptr;
    };

    void send(Event event, void (Instance::*handler)());
    void sendPadEvents();
    void runAlarms();
    void sendKeyEvents();
    void sendMouseEvents();
    void findLeavers();
    void findCollisions();
    void followTarget();
    void animate();
    void finishFrame();

    void drawRoom(const Rect& shown);
    void drawBackdrop(const Rect& shown);
    void gatherDrawables(const Rect& shown);
    void drawScreen();

    Room loadRoom(std::string_view name) const;
    void changeRoom(Room next);
    void followRoomRequests();

    GameDescription game_;
    SystemFacts system_;
    Window window_;
    Random generator_;
    bool seedIsFixed_ = false;
    Input input_;
    Audio audio_;
    Canvas canvas_;
    Room room_;
    View view_;
    Tiles tiles_;
    World world_;
    std::vector<Drawable> drawables_;
    std::vector<SoundCommand> soundCommands_;
    std::string requestedRoom_;
    Request request_ = Request::None;
    std::uint64_t frameCount_ = 0;
    bool ended_ = false;
};

namespace detail {
inline constinit Runtime* currentRuntime = nullptr;
}

inline Runtime& runtime() {
    return *detail::currentRuntime;
}

}  // namespace umberlok
