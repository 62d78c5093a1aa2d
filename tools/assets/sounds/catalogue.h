#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/common/source.h"

namespace umberlok::assets {

// The names of all effects and tracks, and the C++ through which the game reaches them.
class Catalogue {
public:
    // Takes the names from the headings of a source, without reading the rest.
    void addNames(const std::vector<SourceLine>& lines);

    std::string header() const;
    std::string index() const;
    std::string definition(const std::string& name, bool isMusic, std::size_t samples, std::string_view data) const;
    // Makes a whole source file of some definitions.
    static std::string sourceFile(const std::string& definitions);

private:
    std::set<std::string> names_;
};

}  // namespace umberlok::assets
