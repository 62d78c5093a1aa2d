#pragma once

#include <string>

namespace umberlok {

std::string scrGetKey(int code);
std::string scrGetJoy(int code);
std::string scrGetChar(int code);
std::string controlLabel(int keyCode, int padCode);

}  // namespace umberlok
