#include "creatures/cave/spider.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oSpider, oEnemy).picture(sSpider);
DEFINE_KIND(oSpiderHang, oEnemy).picture(sSpiderHang);

}  // namespace umberlok
