#pragma once

#include <string>
#include <string_view>

namespace umberlok {

// One for each frame of the built-in fonts.
inline constexpr std::string_view BUILT_IN_CHARACTERS =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
    "ÄÖÜßÁÉÍÓÚÑ¡¿ÀÂÇÈÊËÎÏÔÙÛŒÃÕ«»";

// Takes up the picture font in a locale's folder, or else its TrueType font. When neither is usable, it changes nothing
// and says so.
[[nodiscard]] bool loadFonts(const std::string& localeFolder);

void useBuiltInFonts();

}  // namespace umberlok
