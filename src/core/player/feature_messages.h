#pragma once

namespace umberlok {

class oPlayer1;

// As a level begins, the player remarks on what is special about it: up to three things, one after another.
void showFirstFeatureMessage(oPlayer1& player);
void showSecondFeatureMessage(oPlayer1& player);
void showThirdFeatureMessage();

}  // namespace umberlok
