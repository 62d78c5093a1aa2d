// The free functions through which kinds reach the running game.

#include "engine/runtime.h"

namespace umberlok {

Audio& audio() {
    return runtime().audio();
}

Input& input() {
    return runtime().input();
}

Tiles& tiles() {
    return runtime().tiles();
}

Room& room() {
    return runtime().room();
}

View& view() {
    return runtime().view();
}

Window& window() {
    return runtime().window();
}

const SystemFacts& systemFacts() {
    return runtime().system();
}

void debugLog(std::string_view line) {
    // Without a log function the line is dropped.
    if (systemFacts().log) systemFacts().log(line);
}

double random(double below) {
    // With 6, a draw of 0.5 gives 3. The bound itself is left out before rounding.
    return runtime().generator().unit() * below;
}

double randomRange(double from, double below) {
    // Takes a single draw: from 8 to 12, a draw of 0.25 gives 9.
    return from + random(below - from);
}

void reseedFromClock() {
    runtime().reseedFromClock();
}

bool isRoom(RoomId id) {
    return room().name == id.name;
}

void goToRoom(RoomId id) {
    runtime().requestRoom(id.name);
}

void goToNextRoom() {
    // In a room without a next one the name is empty, which asks for nothing and cancels an
    // earlier request.
    runtime().requestRoom(room().next);
}

void restartRoom() {
    runtime().requestRoom(room().name);
}

void endGame() {
    // The current frame still runs to its end.
    runtime().requestEnd(/*restart=*/false);
}

void restartGame() {
    runtime().requestEnd(/*restart=*/true);
}

}  // namespace umberlok
