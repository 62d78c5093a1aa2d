#pragma once

#include <string>

namespace umberlok {

void showMessage(std::string first, std::string second, int frames);
void showMessages();

}  // namespace umberlok
