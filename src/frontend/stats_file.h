#pragma once

namespace umberlok {

void scrReadStats();
void scrWriteStats();

}  // namespace umberlok
