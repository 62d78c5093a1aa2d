#pragma once

namespace umberlok {

int scrGetRoomX(double x);
int scrGetRoomY(double y);

}  // namespace umberlok
