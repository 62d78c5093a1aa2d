#pragma once

#include <string_view>

#include "assets/common/source.h"
#include "assets/pictures/image.h"

namespace umberlok::assets {

// Takes apart the words that follow a line's first. Whatever is missing or malformed is a fault in that line.
class Arguments {
public:
    explicit Arguments(const SourceLine& line) : line_(line), words_(line.words.begin() + 1, line.words.end()) {}

    // These take the next word.
    std::string word(const std::string& what);
    double real(const std::string& what);
    int integer(const std::string& what, int least);
    std::vector<int> integers(const std::string& what, std::size_t count = 0, char separator = ',');
    Offset offset();
    std::vector<Offset> offsets();  // one or more
    Area area();
    Offset size();
    std::vector<int> frameList(int frameCount);

    // Takes an option's name from wherever it stands; its values are then the next words.
    bool option(std::string_view name);
    // Takes the next word if it is this one.
    bool nextIs(std::string_view name);

    bool empty() const { return words_.empty(); }
    void finish() const;

private:
    int parseInteger(const std::string& text, const std::string& what) const;

    const SourceLine& line_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace umberlok::assets
