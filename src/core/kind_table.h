#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/instance.h"

namespace umberlok {

// Kinds that differ only in numbers are empty classes on one base, which looks up the rest in a table whose rows begin
// with a `kind`. Every such kind has a row.
template <class Row, std::size_t N>
const Row& rowFor(const Instance& instance, const Row (&table)[N]) {
    const Row* row = std::ranges::find(table, &instance.kind(), &Row::kind);
    if (row == std::end(table)) throw std::logic_error("no row for " + std::string(instance.kind().name));
    return *row;
}

}  // namespace umberlok
