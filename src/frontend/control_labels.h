#pragma once

#include <optional>
#include <string>

namespace umberlok {

// Only letters, arrows and a few other keys have a name.
std::optional<std::string> keyName(int code);

// What prompts call a key or a pad's button: its name, or else its code.
std::string scrGetKey(int code);
std::string scrGetJoy(int code);

// The button's label while a pad is in use, or else the key's.
std::string controlLabel(int keyCode, int padCode);

// What a key types, with Shift as it is held now. Empty for most keys.
std::string scrGetChar(int code);

}  // namespace umberlok
