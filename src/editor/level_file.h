#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

// Custom levels and their files: see docs/EDITOR.md. Files come from other players, so any bytes read as some level.

namespace umberlok {

// The symbols that the file's layout depends on. The rest are in the legend.
namespace Symbol {
inline constexpr char32_t EMPTY = '0';
inline constexpr char32_t ENTRANCE = '@';
inline constexpr char32_t EXIT = 'X';
inline constexpr char32_t SIGN = 'I';
}  // namespace Symbol

struct CustomLevel {
    static constexpr int COLUMNS = 40;
    static constexpr int ROWS = 32;
    static constexpr int CELL_COUNT = COLUMNS * ROWS;

    // In bytes, what a file keeps of a row, a door's label or a sign's text. One label may serve every door, so there
    // must be a limit; it is more than a screen or a file name holds.
    static constexpr std::size_t LONGEST_TEXT = 255;

    struct Cell {
        char32_t symbol = Symbol::EMPTY;
        std::string text;  // a door's label or a sign's message

        bool isDoor() const { return symbol == Symbol::ENTRANCE || symbol == Symbol::EXIT; }
        bool isSign() const { return symbol == Symbol::SIGN; }
    };

    // In the room, the level has a margin of one cell on every side.
    static Point cornerOf(int index);
    static std::optional<int> indexAt(Point inRoom);

    bool has(char32_t symbol) const;

    std::vector<Cell> levelArray = std::vector<Cell>(CELL_COUNT);  // row by row
    std::string author = "ANONYMOUS";
    std::string music = "CAVE";
    std::string lifeStart = "4";  // as typed: they become numbers when a run starts
    std::string bombStart = "4";
    std::string ropeStart = "4";
    std::string nextLevel;
};

CustomLevel parseLevel(std::string_view text);
std::string formatLevel(const CustomLevel& level);

// By name, in any case. A name that could lead out of the levels' folder is neither found nor saved.
std::optional<CustomLevel> readLevel(std::string_view name);
[[nodiscard]] bool saveLevel(std::string_view name, const CustomLevel& level);

// The one that the editor hands to a test run, and takes back afterwards.
std::optional<CustomLevel> readTestLevel();
[[nodiscard]] bool saveTestLevel(const CustomLevel& level);
void deleteTestLevel();

// In capitals and in order. Those that begin with "!" are hidden.
std::vector<std::string> levelNames();

}  // namespace umberlok
