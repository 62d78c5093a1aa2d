#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "assets/pictures/gallery.h"
#include "support/folders.h"

namespace umberlok::assets {
namespace {

// Both ends included.
struct Box {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;

    void cover(Offset pixel) {
        left = std::min(left, pixel.x);
        top = std::min(top, pixel.y);
        right = std::max(right, pixel.x);
        bottom = std::max(bottom, pixel.y);
    }
};

// The commonest colour of an area, by its key.
char commonestKey(const Canvas& canvas, Area area) {
    std::map<char, int> counts;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (canvas.at(x, y).drawn()) ++counts[canvas.at(x, y).key];
        }
    }
    if (counts.empty()) return CLEAR;
    return std::ranges::max_element(counts, {}, &std::pair<const char, int>::second)->first;
}

// The inner face of a board: the rows and columns inside its rim, where the colour of the plank itself (the board's
// commonest) is also the commonest.
Box faceOf(const Canvas& board) {
    const char plank = commonestKey(board, board.area());
    Box face;
    for (int y = 0; y < board.height(); ++y) {
        if (commonestKey(board, {0, y, board.width(), 1}) != plank) continue;
        face.top = std::min(face.top, y);
        face.bottom = std::max(face.bottom, y);
    }
    for (int x = 0; x < board.width(); ++x) {
        if (commonestKey(board, {x, 0, 1, board.height()}) != plank) continue;
        face.left = std::min(face.left, x);
        face.right = std::max(face.right, x);
    }
    return face;
}

// The nails: what the face holds at its two ends in colours that it holds nowhere else.
std::vector<Offset> nailsOf(const Canvas& board, const Box& face) {
    std::set<char> elsewhere;
    for (int y = face.top; y <= face.bottom; ++y) {
        for (int x = face.left + 1; x < face.right; ++x) elsewhere.insert(board.at(x, y).key);
    }
    std::vector<Offset> nails;
    for (int y = face.top; y <= face.bottom; ++y) {
        for (const int x : {face.left, face.right}) {
            if (!elsewhere.contains(board.at(x, y).key)) nails.push_back({x, y});
        }
    }
    return nails;
}

// What was painted on a board: the pixels in which the sign differs from it, shadow and accents included.
std::vector<Offset> paintedOn(const Canvas& board, const Canvas& sign) {
    std::vector<Offset> word;
    for (int y = 0; y < sign.height(); ++y) {
        for (int x = 0; x < sign.width(); ++x) {
            if (sign.at(x, y).key != board.at(x, y).key) word.push_back({x, y});
        }
    }
    return word;
}

// A sign picture, with the board that it was painted on and what was painted on it.
struct Sign {
    std::string name;
    const Canvas* picture = nullptr;
    const Canvas* board = nullptr;
    std::vector<Offset> paint;
};

// A sign of the title or the high-score room: a picture that a language loads for one, or one that the game paints on
// a board itself, which its signs show where a language has none.
bool isSign(const Declaration& declaration) {
    if (declaration.role == Declaration::Role::File) {
        return declaration.name.starts_with("locale/locales/") &&
               declaration.name.find("/images/") != std::string::npos;
    }
    if (declaration.role != Declaration::Role::Picture || declaration.commands.empty()) return false;
    const std::vector<std::string>& words = declaration.commands.front().line.words;
    return words.size() > 1 && words[0] == "paste" && words[1].starts_with("signBoard");
}

// The signs of the title and the high-score rooms, in every language and built in.
std::vector<Sign> everySign(Gallery& gallery) {
    std::vector<const Canvas*> boards;
    for (const std::string name : {"signBoard", "signBoardRed"}) {
        boards.push_back(&gallery.drawing(gallery.declarations().at(name)).frames.at(0));
    }
    std::vector<Sign> signs;
    for (const auto& [name, declaration] : gallery.declarations()) {
        if (!isSign(declaration)) continue;
        const Canvas& picture = gallery.drawing(declaration).frames.at(0);
        // The board that it was painted on is the one that it differs from least.
        const Canvas* board =
            *std::ranges::min_element(boards, {}, [&](const Canvas* each) { return paintedOn(*each, picture).size(); });
        signs.push_back({name, &picture, board, paintedOn(*board, picture)});
    }
    return signs;
}

// The signs that the game loads for each language (loadLocalizedSprites), by the names of their files.
constexpr std::array SIGNS_OF_A_LANGUAGE{"level5", "level9", "level13", "quit", "scores", "start", "tutorial", "reset"};

// Every sign of the pictures. Each shipped language's own signs must be among them, or the tests would pass over those
// that are not.
class SignPictures : public testing::Test {
protected:
    void SetUp() override {
        std::set<std::string_view> found;
        for (const Sign& sign : signs) found.insert(sign.name);
        for (const auto& [id, language] : shippedLanguages()) {
            for (const std::string sign : SIGNS_OF_A_LANGUAGE) {
                const std::string file = "locale/locales/" + id + "/images/" + sign + "_sign.png";
                EXPECT_TRUE(found.contains(file)) << file << " is not among the signs";
            }
        }
    }

    Gallery gallery = Gallery::read(sourceFolder() / "assets/pictures");
    const std::vector<Sign> signs = everySign(gallery);
};

// The bare plank that a word keeps between itself and a nail. A single pixel of it reads, at the game's scale, as the
// word touching the nail.
constexpr int NAIL_CLEARANCE = 2;

// Each word keeps a pixel of bare plank between itself and the plank's sides and top, and stays clear of the nails.
TEST_F(SignPictures, EveryWordLeavesTheRimAndTheNailsClear) {
    for (const auto& [name, picture, board, word] : signs) {
        SCOPED_TRACE(name);
        const Box face = faceOf(*board);
        const std::vector<Offset> nails = nailsOf(*board, face);
        ASSERT_FALSE(nails.empty());

        ASSERT_FALSE(word.empty());
        Box box;
        for (const Offset pixel : word) box.cover(pixel);
        EXPECT_GT(box.left, face.left) << "at the left";
        EXPECT_LT(box.right, face.right) << "at the right";
        EXPECT_GT(box.top, face.top) << "at the top";
        EXPECT_LE(box.bottom, face.bottom) << "at the foot";

        const auto nearANail = [&](Offset pixel) {
            return std::ranges::any_of(nails, [&](Offset nail) {
                return std::abs(pixel.x - nail.x) <= NAIL_CLEARANCE && std::abs(pixel.y - nail.y) <= NAIL_CLEARANCE;
            });
        };
        EXPECT_EQ(std::ranges::count_if(word, nearANail), 0) << "pixels of the word with too little plank to a nail";
    }
}

// The bodies of the letters of a sign, left to right. A letter is a run of columns that hold its colour (the shadow
// is left out, and so a column of bare plank or shadow parts one letter from the next); its body is the lowest run of
// rows that it fills in those columns, under any mark that stands clear above it.
std::vector<Box> letterBodiesOf(const Canvas& sign, const std::vector<Offset>& paint) {
    // A shadow falls a pixel right of and below what casts it, so the topmost paint is a letter's own colour.
    const char letterKey = sign.at(paint.front().x, paint.front().y).key;
    std::map<int, std::set<int>> rowsByColumn;
    for (const Offset pixel : paint) {
        if (sign.at(pixel.x, pixel.y).key == letterKey) rowsByColumn[pixel.x].insert(pixel.y);
    }
    std::vector<Box> bodies;
    std::set<int> rows;
    for (auto column = rowsByColumn.begin(); column != rowsByColumn.end(); ++column) {
        if (rows.empty()) bodies.push_back({.left = column->first});
        rows.insert(column->second.begin(), column->second.end());
        const auto next = std::next(column);
        if (next != rowsByColumn.end() && next->first == column->first + 1) continue;
        Box& body = bodies.back();
        body.right = column->first;
        body.bottom = *rows.rbegin();
        body.top = body.bottom;
        while (rows.contains(body.top - 1)) --body.top;
        rows.clear();
    }
    return bodies;
}

// Every letter of a sign stands as tall as the others, its mark apart: a capital that is shorter than its neighbours
// under an accent reads as a small letter.
TEST_F(SignPictures, EveryLetterOfAWordStandsAsTallAsTheOthers) {
    for (const auto& [name, picture, board, paint] : signs) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(paint.empty());
        const std::vector<Box> bodies = letterBodiesOf(*picture, paint);
        ASSERT_GT(bodies.size(), 1);
        std::map<std::pair<int, int>, int> heights;
        for (const Box& body : bodies) ++heights[{body.top, body.bottom}];
        const auto [top, bottom] =
            std::ranges::max_element(heights, {}, [](const auto& each) { return each.second; })->first;
        for (const Box& body : bodies) {
            EXPECT_TRUE(body.top == top && body.bottom == bottom)
                << "the body of the letter in columns " << body.left << " to " << body.right << " fills rows "
                << body.top << " to " << body.bottom << ", that of most letters rows " << top << " to " << bottom;
        }
    }
}

}  // namespace
}  // namespace umberlok::assets
