#pragma once

#include <string>
#include <vector>

#include "editor/level_file.h"
#include "engine/files.h"
#include "support/scene.h"
#include "world/doors.h"

namespace umberlok {

// The text of a level file: the top left of its grid, and the lines that follow the grid.
inline std::string levelText(std::vector<std::string> rows, std::string_view rest = "ME\nCAVE\n4\n4\n4\nNONE\n0\n0") {
    std::string text;
    rows.resize(CustomLevel::ROWS);
    for (std::string& row : rows) {
        row.resize(CustomLevel::COLUMNS, '0');
        text += row + '\n';
    }
    return text += rest;
}

inline void putFile(const std::string& path, std::string_view contents) {
    ASSERT_TRUE(writeFile(path, contents));
}

// The game as somebody at a keyboard and a mouse works it.
class Desk : public Game {
public:
    explicit Desk(RoomId room, int width = 320) : Game({.display = {width, 240}}) { session.enterRoom(room); }

    // Capitals, digits and spaces, and '\n' for Enter and '\b' for Backspace.
    void type(std::string_view keys) {
        for (const char key : keys) {
            press(key == '\n' ? int{Key::Enter} : key);
            release(key == '\n' ? int{Key::Enter} : key);
            run();
        }
    }

    void escape() { type("\x1b"); }

    void pointAt(Point inRoom) {
        record.mouse = {inRoom.x - view().x, inRoom.y - view().y};
        run();
    }

    void setButton(MouseButton button, bool down) {
        record.mouseButtons.push_back({button, down});
        run();
    }

    void click(Point inRoom, MouseButton button = MouseButton::Left) {
        pointAt(inRoom);
        setButton(button, true);
        setButton(button, false);
    }

    template <class Kind>
    void click() {
        click({only<Kind>().x + 4, only<Kind>().y + 4});
    }

    // Walks right to the next exit, and goes through it.
    void takeExit() {
        press(Key::Right);
        ASSERT_TRUE(runUntil([this] { return findAt<oExit>(player().x - 2, player().y) != nullptr; }));
        release(Key::Right);
        press(Key::Up);
        ASSERT_TRUE(runUntil([] { return !isRoom(rLoadLevel); }));
        release(Key::Up);
    }
};

}  // namespace umberlok
