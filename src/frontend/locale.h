#pragma once

#include <string>
#include <string_view>

namespace umberlok {

// Marks a text in a table as one that will be passed to tr, so that the check of the translations finds it.
constexpr std::string_view phrase(std::string_view text) {
    return text;
}

std::string tr(std::string_view text);
void loadLocalizedSprites();

}  // namespace umberlok
