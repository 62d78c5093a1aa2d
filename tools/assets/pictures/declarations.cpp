/*
 * Turns the lines of the picture sources into declarations, in two passes. The first opens a
 * declaration at each line that begins with a role and files the lines below it as commands, grid
 * rows or letters. The second settles sizes, frames, origins and masks, and must wait until all
 * names are known, because `like` may point further down or into another source. Commands are
 * stored here without being run.
 */
#include "assets/pictures/declarations.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "assets/pictures/arguments.h"

namespace umberlok::assets {
namespace {

using Role = Declaration::Role;

const std::map<std::string, Role> ROLES{{"picture", Role::Picture}, {"part", Role::Part}, {"file", Role::File}};

// `isalpha` and `isalnum` are undefined for negative values, so the letters pass through `unsigned
// char` first.
bool isIdentifier(const std::string& name) {
    return !name.empty() && std::isalpha(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

// One map holds all roles and folders, so a name can be declared only once among them. The
// returned reference stays good while more declarations are added, because a `std::map` does not
// move its entries.
Declaration& open(Declarations& declarations, Role role, const std::string& folder, const SourceLine& line) {
    const std::string name = Arguments(line).word("a name");
    if (role == Role::Picture && !isIdentifier(name)) line.fail("'" + name + "' cannot be a name in C++");
    // `emplace` leaves an existing entry untouched, so after a clash `place` still leads to the
    // first declaration, whose position goes into the message.
    const auto [place, isNew] = declarations.emplace(name, Declaration{role, name, folder, line});
    if (!isNew) {
        const SourceLine& first = place->second.line;
        line.fail("'" + name + "' is already declared at " + first.file + ":" + std::to_string(first.number));
    }
    return place->second;
}

void addLine(Declaration& declaration, const SourceLine& line) {
    auto& commands = declaration.commands;
    if (line.text.starts_with('|')) {
        if (commands.empty()) line.fail("a row must follow 'grid'");
        // Most often the command above is a misspelt 'grid', which would otherwise go unmentioned.
        const std::string& above = commands.back().line.words.front();
        if (above != "grid") line.fail("a row must follow 'grid', not '" + above + "'");
        commands.back().rows.push_back(line);
    } else if (line.words.front() == "letters") {
        Arguments arguments(line);
        declaration.letters = lettersOf(arguments.word("the letters in quotes"));
        arguments.finish();
    } else {
        commands.push_back({line});
    }
}

Mask readMask(Arguments& arguments, const SourceLine& line) {
    if (arguments.nextIs("discs")) {
        const auto radii = arguments.integers("R0,R1,...");
        // Radii 3,5,4 give the rectangle -5,-5,5,5, which bounds the largest disc around the
        // origin.
        const int largest = std::ranges::max(radii);
        return {-largest, -largest, largest, largest, radii};
    }
    const auto sides = arguments.integers("L,T,R,B", 4);
    // Both ends belong to the mask, so equal sides are allowed and make it one pixel wide or high.
    if (sides[2] < sides[0] || sides[3] < sides[1]) line.fail("the mask is empty: it reads left, top, right, bottom");
    return {sides[0], sides[1], sides[2], sides[3]};
}

// `underWay` holds the names whose layout waits for this one.
void settleLayout(Declaration& declaration, Declarations& declarations, std::set<std::string> underWay) {
    Layout& layout = declaration.layout;
    const SourceLine& line = declaration.line;
    // A positive width marks a layout as settled, perhaps earlier by way of another declaration's
    // `like`.
    if (layout.width > 0) return;
    // With a like b and b like a, settling a goes on to b and back to a, whose name is already in
    // the set. Without this check the recursion would not end.
    if (!underWay.insert(declaration.name).second) line.fail("'" + declaration.name + "' is like itself");

    Arguments arguments(line);
    arguments.word("a name");
    if (arguments.nextIs("like")) {
        const std::string name = arguments.word("a name");
        const auto model = declarations.find(name);
        if (model == declarations.end()) line.fail("unknown name '" + name + "'");
        settleLayout(model->second, declarations, underWay);
        // The whole layout is copied first, so that the options below replace single facts of the
        // model. A model without a declared mask passes on none, and `mask()` then follows the new
        // origin.
        layout = model->second.layout;
        if (declaration.letters.empty()) declaration.letters = model->second.letters;
    } else {
        const Offset size = arguments.size();
        layout = {size.x, size.y};
    }
    if (arguments.option("frames")) layout.frames = arguments.integer("the number of frames", 1);
    if (arguments.option("origin")) {
        // Whole division puts the centre of a 5 by 4 picture at 2,2.
        layout.origin = arguments.nextIs("centre") ? Offset{layout.width / 2, layout.height / 2} : arguments.offset();
    }
    if (arguments.option("mask")) layout.declaredMask = readMask(arguments, line);
    arguments.finish();

    // Checked last, because discs may come from the model while `frames` is changed here: four
    // inherited discs do not fit six frames.
    const auto discs = std::ssize(layout.mask().discs);
    if (discs != 0 && discs != layout.frames) line.fail("the mask needs one disc for each frame");
}

}  // namespace

Mask Layout::mask() const {
    // Without a declared mask the whole picture counts: 16 by 10 with the origin at 8,5 gives
    // -8,-5,7,4.
    return declaredMask.value_or(Mask{-origin.x, -origin.y, width - 1 - origin.x, height - 1 - origin.y});
}

Declarations declare(const std::vector<PictureSource>& sources) {
    Declarations declarations;
    for (const PictureSource& source : sources) {
        // Starts afresh for each source, so that a stray line at its top fails instead of joining
        // the last declaration of the source before.
        Declaration* current = nullptr;
        for (const SourceLine& line : source.lines) {
            if (const auto role = ROLES.find(line.words.front()); role != ROLES.end()) {
                current = &open(declarations, role->second, source.folder, line);
            } else if (current) {
                addLine(*current, line);
            } else {
                line.fail("expected 'picture', 'part' or 'file'");
            }
        }
    }
    for (auto& [name, declaration] : declarations) settleLayout(declaration, declarations, {});
    return declarations;
}

std::vector<std::string> lettersOf(const std::string& text) {
    std::vector<std::string> letters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a code point, so 61 C3 A9 becomes two letters. The
        // check for an empty list keeps `back()` valid when the text starts with such a byte.
        const bool continues = (byte & 0xC0) == 0x80 && !letters.empty();
        if (!continues) letters.emplace_back();
        letters.back() += byte;
    }
    return letters;
}

}  // namespace umberlok::assets
