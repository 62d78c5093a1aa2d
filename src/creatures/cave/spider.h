#pragma once

#include "creatures/enemy.h"

namespace umberlok {

class oSpider : public oEnemy {};

class oSpiderHang : public oEnemy {};

}  // namespace umberlok
