#include "creatures/cave/giant_spider.h"

#include "core/common.h"
#include "pictures/creatures.h"

// STUB

namespace umberlok {

DEFINE_KIND(oGiantSpider, oEnemy).picture(sGiantSpider);
DEFINE_KIND(oGiantSpiderHang, oEnemy).picture(sGiantSpiderHang);

}  // namespace umberlok
