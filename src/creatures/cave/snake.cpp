#include "creatures/cave/snake.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oSnake, oEnemy).picture(sSnakeLeft);

}  // namespace umberlok
