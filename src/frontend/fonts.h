#pragma once

#include <string>

namespace umberlok {

// Takes up the picture font in a locale's folder, or else its TrueType font. When neither is usable, it changes nothing
// and says so.
[[nodiscard]] bool loadFonts(const std::string& localeFolder);

void useBuiltInFonts();

}  // namespace umberlok
