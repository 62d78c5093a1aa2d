#pragma once

#include <map>
#include <string>

namespace umberlok::lab {

// How many instances of exactly each kind the room holds, those that the pause has deactivated included.
std::map<std::string, int> countsByKind();

}  // namespace umberlok::lab
