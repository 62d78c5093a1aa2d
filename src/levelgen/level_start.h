#pragma once

namespace umberlok {

void scrInitLevel();

}  // namespace umberlok
