#pragma once

namespace umberlok {

void scrSetupWalls();

}  // namespace umberlok
