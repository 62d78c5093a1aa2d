/*
 * Stores records for the game to find and steers the player by keys held until a goal is reached.
 * A goal missed in time fails the test but does not stop it. Spare frames between the moves let
 * the player and the room settle.
 */
#include "support/hub.h"

#include "engine/ini.h"

namespace umberlok {

Hub::Hub(const Records& records) {
    global.firstLaunch = global.firstTime = false;
    global.keepScore = true;

    // The base class has already entered the working folder, so the file lands there, with money
    // as value1 and wins as value6.
    IniFile file("umberlok.ini");
    int row = 1;
    for (const int value : {records.money, records.time, records.kills, records.saves, records.plays, records.wins}) {
        file.set("highscore", "value" + std::to_string(row++), value);
    }
    EXPECT_TRUE(file.save());
}

void Hub::type(int key) {
    tap(key);
    run();
}

void Hub::walkTo(double x) {
    constexpr double SKID = 6;
    const int key = x < player().x ? Key::Left : Key::Right;
    press(key);
    EXPECT_TRUE(runUntil([&] { return std::abs(player().x - x) <= SKID; })) << "stuck at " << player().x;
    release(key);
    run(15);
}

void Hub::climbTo(double y) {
    press(Key::Up);
    EXPECT_TRUE(runUntil([&] { return player().y <= y; })) << "stuck at " << player().y;
    release(Key::Up);
    run(5);
}

void Hub::goThroughDoor() {
    // The name is copied, because room() tells of the next room once the door is passed.
    const std::string from = room().name;
    run(5);
    hold(Key::Up, 2);
    EXPECT_TRUE(runUntil([&] { return room().name != from; }, 60));
    run();
}

void Hub::leaveGameOver() {
    run(5);
    EXPECT_TRUE(player().dead);
    type(Key::Attack);  // completes the display
    type(Key::Attack);
}

}  // namespace umberlok
