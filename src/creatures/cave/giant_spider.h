#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oGiantSpider : public oEnemy {};

class oGiantSpiderHang : public oEnemy {};

}  // namespace umberlok
