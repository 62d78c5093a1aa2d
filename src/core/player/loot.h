#pragma once

namespace umberlok {

class oPlayer1;

void openContainers(oPlayer1& player);        // with up and attack
void collectByTouch(const oPlayer1& player);  // treasure, bombs and ropes

// Collected money runs into the bank after a pause, so that the player sees it counted.
void countMoney();
void bankCollectedMoney();  // all at once

}  // namespace umberlok
