#include "frontend/locale.h"

#include "core/common.h"

// STUB

namespace umberlok {

std::string tr(std::string_view text) {
    return std::string(text);
}

void loadLocalizedSprites() {}

}  // namespace umberlok
