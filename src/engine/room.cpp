/*
 * Turns the text of a room into a Room: its properties, the instances to create and the tiles to
 * lay. The text is read once from top to bottom and each line acts at once on the room being
 * built, so a key has to be defined above the rows that use it. A line is either a grid row, which
 * starts with a bar, or a command with its words. The first mistake ends the parse with an
 * exception.
 */
#include "engine/room.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/files.h"

namespace umberlok {
namespace {

// The side in pixels of the square that one character of a row stands for.
constexpr int CELL = 16;

// Good for one text only, since parse() moves the finished room out.
class RoomParser {
public:
    RoomParser(std::string_view name, std::span<const RoomSource> rooms) : rooms_(rooms) { room_.name = name; }

    Room parse(std::string_view text) {
        for (const std::string& line : splitLines(text)) {
            ++lineNumber_;
            words_ = std::istringstream(line);
            const int first = (words_ >> std::ws).peek();
            // Rows are told apart before comments, so a # between the bars is an ordinary key.
            if (first == '|') {
                readRow(line.substr(line.find('|')));
            } else if (first != '#' && !words_.eof()) {
                readCommand(word());
            }
        }
        return std::move(room_);
    }

private:
    // An instance or a tile, at an offset from wherever it is put.
    struct Thing {
        Room::Placement placement;
        std::optional<int> tileDepth;
    };

    [[noreturn]] void fail(const std::string& complaint) const {
        throw std::runtime_error("assets/rooms/" + room_.name + ".room:" + std::to_string(lineNumber_) + ": " +
                                 complaint);
    }

    // A # starts a comment only where a further word is optional. Where one is required, word()
    // takes it as it comes, so a key may itself be #.
    bool hasWord() { return !(words_ >> std::ws).eof() && words_.peek() != '#'; }

    std::string word() {
        std::string text;
        // Quotes let a word hold spaces. Without them it ends at the next space.
        if (!(words_ >> std::quoted(text))) fail("the line ends too soon");
        return text;
    }

    // The whole text has to be the number. Empty text, a plus sign, 12px and values beyond int
    // fail, and so does a 0x prefix in base 16. A minus is accepted, so callers check the range.
    int number(std::string_view text, int base = 10) const {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
        if (error != std::errc{} || end != text.data() + text.size()) fail("not a number: " + std::string(text));
        return value;
    }

    Size pair(char separator) {
        const std::string text = word();
        const std::size_t middle = text.find(separator);
        if (middle == text.npos) fail(std::string("expected two numbers parted by ") + separator);
        return {number(text.substr(0, middle)), number(text.substr(middle + 1))};
    }

    Size size() {
        const Size both = pair('x');
        if (both.width < 1 || both.height < 1) fail("a size is at least 1x1");
        return both;
    }

    Point point() {
        const Size both = pair(',');
        return {static_cast<double>(both.width), static_cast<double>(both.height)};
    }

    const KindInfo* kindNamed(const std::string& name) const {
        const KindInfo* kind = findKind(name);
        if (!kind) fail("no kind is called " + name);
        return kind;
    }

    std::string roomName() {
        std::string name = word();
        // The name is checked while parsing, so a wrong one is reported with its line. With no
        // rooms given, every name fails.
        if (std::ranges::find(rooms_, name, &RoomSource::name) == rooms_.end()) fail("no room is called " + name);
        return name;
    }

    Picture picture() {
        const std::string name = word();
        const Picture found = findPicture(name);
        if (!found) fail("no picture is called " + name);
        return found;
    }

    void readCommand(const std::string& command) {
        if (command == "size") {
            const Size whole = size();
            room_.width = whole.width;
            room_.height = whole.height;
        } else if (command == "next") {
            room_.next = roomName();
        } else if (command == "colour") {
            room_.colour = Colour::fromHex(number(word(), 16));
        } else if (command == "backdrop") {
            room_.backdrop = picture();
        } else if (command == "view") {
            readView(word());
        } else if (command == "key") {
            const std::string key = word();
            if (key.size() != 1) fail("a key is one character");
            // Lines for the same key add up: a cell with that key gets each of their things, in
            // this order.
            keys_[key[0]].push_back(readThing());
        } else if (command == "grid") {
            // Later rows start at this point and go down from it. Without a point they start at
            // the room's top left.
            nextRow_ = hasWord() ? point() : Point{};
        } else if (command == "place") {
            put(readThing(), {});
        } else {
            fail("unknown command " + command);
        }
        // Catches leftovers for every command, so none of them has to check for the end of its
        // line.
        if (hasWord()) fail("unexpected " + word());
    }

    void readView(const std::string& rule) {
        if (rule == "follows") {
            room_.follows = kindNamed(word());
            room_.borderY = number(word());
        } else if (rule == "centres" || rule == "right-aligns") {
            room_.framed = size();
            room_.framedRight = rule == "right-aligns";
        } else {
            fail("unknown view " + rule);
        }
    }

    Thing readThing() {
        Thing thing;
        if (const std::string name = word(); name == "tile") {
            thing.placement.picture = picture();
            thing.tileDepth = number(word());
        } else {
            thing.placement.kind = kindNamed(name);
            // A kind without make cannot be created, which is reported here with the line instead
            // of when the room starts.
            if (!thing.placement.kind->make) fail(name + " is only a base for other kinds");
        }
        // Options come in any order, and a repeated one replaces the earlier.
        while (hasWord()) {
            const std::string option = word();
            if (option == "at") {
                thing.placement.at = point();
            } else if (option == "picture") {
                thing.placement.picture = picture();
            } else if (option == "note") {
                thing.placement.note = word();
            } else {
                fail("unknown option " + option);
            }
        }
        return thing;
    }

    void readRow(std::string_view row) {
        // The length test catches a lone bar, which would pass as both the start and the end.
        if (row.size() < 2 || !row.ends_with('|')) fail("a row ends with |");
        // After a grid at 8,32 the third character of the second row lands at x = 8 + 2 * 16 = 40
        // and y = 32 + 16 = 48.
        Point cell = nextRow_;
        for (const char key : row.substr(1, row.size() - 2)) {
            if (key != ' ' && key != '.') {
                // Tested first because [] would quietly add an empty entry for an unknown key.
                if (!keys_.contains(key)) fail(std::string("no key ") + key);
                for (const Thing& thing : keys_[key]) put(thing, cell);
            }
            cell.x += CELL;
        }
        nextRow_.y += CELL;
    }

    // Takes a copy, since the thing kept under a key must hold on to its own offset for the next
    // cell.
    void put(Thing thing, Point place) {
        Room::Placement& placement = thing.placement;
        placement.at = {placement.at.x + place.x, placement.at.y + place.y};
        if (thing.tileDepth) {
            // Both ends of a Rect are included, hence the -1: a 16x16 picture put at (32, 48)
            // covers 32 to 47 and 48 to 63.
            const Rect whole{0, 0, placement.picture->width - 1, placement.picture->height - 1};
            const Rect area = whole.moved(toPixel(placement.at.x), toPixel(placement.at.y));
            room_.tiles.push_back({placement.picture, whole, area, *thing.tileDepth});
        } else {
            room_.placements.push_back(std::move(placement));
        }
    }

    std::span<const RoomSource> rooms_;
    Room room_;
    int lineNumber_ = 0;
    std::istringstream words_;
    std::map<char, std::vector<Thing>> keys_;
    Point nextRow_;
};

}  // namespace

Room parseRoom(std::string_view name, std::string_view text, std::span<const RoomSource> rooms) {
    return RoomParser(name, rooms).parse(text);
}

}  // namespace umberlok
