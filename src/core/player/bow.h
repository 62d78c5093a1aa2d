#pragma once

namespace umberlok {

class oPlayer1;

void nockBombArrow(oPlayer1& player);
void burnBombArrowFuse(oPlayer1& player);
void drawOrLooseBow(oPlayer1& player);
void scrFireBow(oPlayer1& player);  // does nothing unless the bow is drawn
void slackenBow(oPlayer1& player);
void gatherArrows(oPlayer1& player);

}  // namespace umberlok
