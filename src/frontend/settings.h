#pragma once

namespace umberlok {

void configSave();
void keysSave();
void joySave();

}  // namespace umberlok
