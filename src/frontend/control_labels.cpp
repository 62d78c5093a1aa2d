#include "frontend/control_labels.h"

#include "core/common.h"

// STUB

namespace umberlok {

std::string scrGetKey(int /*code*/) {
    return {};
}

std::string scrGetJoy(int /*code*/) {
    return {};
}

std::string scrGetChar(int /*code*/) {
    return {};
}

std::string controlLabel(int keyCode, int padCode) {
    return global.gamepadOn ? scrGetJoy(padCode) : scrGetKey(keyCode);
}

}  // namespace umberlok
