/*
 * Turns custom levels into text and back, and keeps them as files in one folder. parseLevel and
 * formatLevel go through the same parts in the same order: the rows of symbols, the information
 * lines, the doors' texts, the signs' texts. The symbols must come first, as they decide which
 * cells carry a text. A level's name has to pass isLevelName before pathOf makes a path of it,
 * while the test level has a fixed path of its own.
 */
#include "editor/level_file.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/routines.h"
#include "engine/files.h"
#include "engine/text.h"

namespace umberlok {
namespace {

using Cell = CustomLevel::Cell;
using CellTest = bool (Cell::*)() const;

constexpr const char* FOLDER = "levels/";
constexpr const char* TEST_FILE = "levels/test.tmp";
constexpr std::string_view EXTENSION = ".lvl";

// Some text editors begin a file with it.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The order here is the order of the lines in a file, for reading and writing alike, so a change
// to it would mix up the fields of levels already saved.
constexpr std::array INFORMATION_LINES{&CustomLevel::author,    &CustomLevel::music,     &CustomLevel::lifeStart,
                                       &CustomLevel::bombStart, &CustomLevel::ropeStart, &CustomLevel::nextLevel};

// A row, a label or a text. The information lines are taken whole, as the file's size already bounds them.
std::string_view readLine(std::string_view& rest) {
    // The limit counts bytes. A row of 40 symbols takes at most 160 of them in UTF-8, so no proper
    // row is cut short.
    return takeLine(rest).substr(0, CustomLevel::LONGEST_TEXT);
}

void readGrid(std::string_view& rest, CustomLevel& level) {
    auto cell = level.levelArray.begin();
    for (int row = 0; row < CustomLevel::ROWS; ++row) {
        std::u32string symbols = decodeText(readLine(rest));
        // Short rows are filled up with empty cells and long ones cut, so each row moves the
        // iterator by exactly 40 cells and it cannot run past the array.
        symbols.resize(CustomLevel::COLUMNS, Symbol::EMPTY);
        for (const char32_t symbol : symbols) (cell++)->symbol = symbol;
    }
}

// A count, and then so many lines for the cells that carry a text. When they run out, the last serves again.
void readTexts(std::string_view& rest, CustomLevel& level, CellTest carriesText) {
    // With a count of 2 and three doors, the third door gets the second text again. Lines left
    // over once the cells are served are skipped at the end, so that the next block starts at its
    // own count, and a count that is too high stops where the file does.
    int left = parseInteger(readLine(rest));
    std::string_view text;
    for (Cell& cell : level.levelArray) {
        if (!(cell.*carriesText)()) continue;
        if (countDown(left)) text = readLine(rest);
        cell.text = text;
    }
    while (!rest.empty() && countDown(left)) readLine(rest);
}

std::string formatTexts(const CustomLevel& level, CellTest carriesText) {
    int count = 0;
    std::string lines;
    for (const Cell& cell : level.levelArray) {
        if (!(cell.*carriesText)()) continue;
        ++count;
        // The break comes before each text, so that two doors give "2\nA\nB" and none give just
        // "0".
        lines += '\n' + cell.text;
    }
    return std::to_string(count) + lines;
}

bool isLevelName(std::string_view name) {
    // The bytes are taken as unsigned, or those of letters beyond ASCII could count as less than a
    // space and be refused.
    const auto isForbidden = [](unsigned char byte) {
        return byte == '/' || byte == '\\' || byte < ' ' || byte == 127;
    };
    return !name.empty() && std::ranges::none_of(name, isForbidden);
}

// Expects a file name that ends in the extension: "cave.lvl" gives "CAVE".
std::string nameOf(std::string_view file) {
    return toUpper(file.substr(0, file.size() - EXTENSION.size()));
}

// The game names its files in small letters, but one that came from elsewhere may have capitals.
std::string pathOf(std::string_view name) {
    // The usual path is tried first, and the folder is searched only if that fails. Without a
    // match the usual path is the answer, which is where a new level is then saved.
    std::string usual = FOLDER + toLower(name) + std::string(EXTENSION);
    if (fileExists(usual)) return usual;
    const std::vector<std::string> files = listFiles(FOLDER, EXTENSION);
    const auto file = std::ranges::find(files, toUpper(name), nameOf);
    return file == files.end() ? usual : FOLDER + *file;
}

std::optional<CustomLevel> readFrom(const std::string& path) {
    const auto text = readFile(path);
    if (!text) return {};
    return parseLevel(*text);
}

}  // namespace

Point CustomLevel::cornerOf(int index) {
    // Index 41 is column 1 of row 1, and with the margin its corner lies at 2 * CELL both ways.
    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    return {(column + 1.0) * CELL, (row + 1.0) * CELL};
}

std::optional<int> CustomLevel::indexAt(Point inRoom) {
    // Taking off 1 removes the margin, so a point in it gives column -1 or 40, or row -1 or 32,
    // and has no index.
    const int column = toPixel(std::floor(inRoom.x / CELL)) - 1;
    const int row = toPixel(std::floor(inRoom.y / CELL)) - 1;
    if (!Rect{0, 0, COLUMNS - 1, ROWS - 1}.contains(column, row)) return {};
    return row * COLUMNS + column;
}

bool CustomLevel::has(char32_t symbol) const {
    return std::ranges::count(levelArray, symbol, &Cell::symbol) > 0;
}

CustomLevel parseLevel(std::string_view text) {
    CustomLevel level;
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());  // or the top row moves right
    readGrid(text, level);
    // What is read replaces the defaults even when the line is blank.
    for (const auto line : INFORMATION_LINES) level.*line = takeLine(text);
    readTexts(text, level, &Cell::isDoor);
    readTexts(text, level, &Cell::isSign);
    return level;
}

std::string formatLevel(const CustomLevel& level) {
    std::u32string grid;
    for (int written = 0; const Cell& cell : level.levelArray) {
        grid += cell.symbol;
        if (++written % CustomLevel::COLUMNS == 0) grid += U'\n';
    }
    std::string text = encodeText(grid);
    for (const auto line : INFORMATION_LINES) text += level.*line + '\n';
    return text + formatTexts(level, &Cell::isDoor) + '\n' + formatTexts(level, &Cell::isSign);
}

std::optional<CustomLevel> readLevel(std::string_view name) {
    return isLevelName(name) ? readFrom(pathOf(name)) : std::nullopt;
}

bool saveLevel(std::string_view name, const CustomLevel& level) {
    return isLevelName(name) && writeFile(pathOf(name), formatLevel(level));
}

std::optional<CustomLevel> readTestLevel() {
    return readFrom(TEST_FILE);
}

bool saveTestLevel(const CustomLevel& level) {
    return writeFile(TEST_FILE, formatLevel(level));
}

void deleteTestLevel() {
    deleteFile(TEST_FILE);
}

std::vector<std::string> levelNames() {
    std::set<std::string> names;
    for (const std::string& file : listFiles(FOLDER, EXTENSION)) {
        // As the names are in capitals, "Cave.lvl" and "cave.lvl" make one entry, and the set also
        // puts them in order.
        if (const std::string name = nameOf(file); isLevelName(name) && !name.starts_with('!')) names.insert(name);
    }
    return {names.begin(), names.end()};
}

}  // namespace umberlok
