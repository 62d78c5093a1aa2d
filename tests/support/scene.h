#pragma once

#include <initializer_list>

#include <gtest/gtest.h>

#include "core/common.h"
#include "core/player/player.h"
#include "core/session.h"
#include "support/folders.h"

namespace umberlok {

// The default keys, by what they do.
namespace Key {
enum : int { Jump = 'Z', Attack = 'X', Item = 'C', Run = Shift, Bomb = 'A', Rope = 'S', Pay = 'P' };
}

// The real game, just started, with no window and a fixed seed, in a working folder of its own.
class Game {
public:
    explicit Game(SystemFacts system = {}, std::uint64_t seed = 1);

    void run(int frames = 1);

    // Runs until something has come about, and tells whether it did in time.
    template <class Condition>
    [[nodiscard]] bool runUntil(Condition condition, int frames = 600) {
        for (; frames > 0 && !condition(); --frames) run();
        return static_cast<bool>(condition());
    }

    // These two take effect in the next frame that runs.
    void press(int key) { record.keys.push_back({key, true}); }
    void release(int key) { record.keys.push_back({key, false}); }

    // Holds keys for some frames. They come up in the frame after.
    void hold(std::initializer_list<int> keys, int frames);
    void hold(int key, int frames) { hold({key}, frames); }
    void tap(int key) { hold(key, 1); }

    oPlayer1& player() const { return only<oPlayer1>(); }
    int timesHeard(Sound sound) const;  // since the start

    // The first instance of a kind that must have one.
    template <class T>
    static T& only() {
        T* instance = first<T>();
        if (!instance) throw std::runtime_error("there is no " + std::string(kindOf<T>().name));
        return *instance;
    }

    WorkingFolder folder;
    Session session;
    InputRecord record;  // for pads, the mouse and touches

private:
    std::vector<Sound> heard_;
};

// A small level, drawn in cells of 16 pixels with the first at (0, 0), that counts as a level of the real game.
//
//     #  plain brick     @  the player     P  push block     L  ladder     T  ladder top
//     w  water           ~  lava           ^  spikes         E  exit       I  entrance
//
// Each row stands between bars, on a line of its own. Spawn anything else. The room is at least as large as the screen,
// and the view follows the player.
class Scene : public Game {
public:
    explicit Scene(std::string_view map, std::uint64_t seed = 1);
};

// The text that the message lines show, joined by " / ". Empty when they are hidden.
std::string shownMessage();

}  // namespace umberlok
