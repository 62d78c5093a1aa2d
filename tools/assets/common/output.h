#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace umberlok::assets {

// Leaves a file that already has these contents untouched, so that what includes it is not rebuilt.
void writeIfChanged(const std::filesystem::path& file, std::string_view contents);

// Bytes as a C++ expression of type std::string_view, for building them into the program.
std::string asStringView(std::string_view bytes);

}  // namespace umberlok::assets
