/*
 * Defines the title hall's signs and the two prompts that react to the player. The door signs
 * differ only in their pictures, while the hand and the menu reminder look up the player at each
 * draw and write their text only when he stands in the right place.
 */
#include "frontend/scenes/signs.h"

#include "core/common.h"
#include "core/player/player.h"
#include "frontend/text.h"
#include "pictures/hud.h"
#include "pictures/scenes.h"

namespace umberlok {
namespace {

constexpr int BLINK_FRAMES = 20;

}  // namespace

// Ladders and ropes pass behind a sign, so that it can be read.
DEFINE_KIND(DoorSign, Instance).depth(Depth::LADDER - 1);
DEFINE_KIND(oLevel5Sign, DoorSign).picture(sLevel5Sign);
DEFINE_KIND(oLevel9Sign, DoorSign).picture(sLevel9Sign);
DEFINE_KIND(oLevel13Sign, DoorSign).picture(sLevel13Sign);
DEFINE_KIND(oQuitSign, DoorSign).picture(sQuitSign);
DEFINE_KIND(oScoresSign, DoorSign).picture(sScoresSign);
DEFINE_KIND(oStartSign, DoorSign).picture(sStartSign);
DEFINE_KIND(oTutorialSign, DoorSign).picture(sTutorialSign);
DEFINE_KIND(oResetSign, DoorSign).picture(sResetSign);
DEFINE_KIND(oTitleLogo, Instance).picture(sTitleLogo).depth(Depth::DOOR);
DEFINE_KIND(oHintHand, Instance).picture(sHintHand).depth(Depth::FOREMOST);
DEFINE_KIND(oPressStart, Instance).depth(Depth::FOREMOST);
DEFINE_KIND(oMascara, Instance).picture(sMascara).depth(Depth::DOOR);

void oHintHand::draw() {
    // Measured from 8 pixels inside the hand's left edge: for a hand at x = 100 the prompt shows
    // while the player is between 100 and 116, both ends excluded.
    if (const oPlayer1* player = thePlayer(); player && std::abs(player->x - (x + 8)) < 8) {
        drawTextHCentered(tr("PRESS UP TO ENTER!"), TextSize::Small, WHITE, view().x, 216);
    }
    // This override replaces the default drawing, so the hand has to be drawn explicitly.
    drawSelf();
}

void oPressStart::create() {
    // Remembers where the view starts, so that the text stays at that place in the room when the
    // view scrolls away.
    anchorX = view().x;
    alarm[BLINK] = BLINK_FRAMES;
}

void oPressStart::onAlarm(int /*which*/) {
    pressStartBlink = !pressStartBlink;
    // Set again each time, which gives 20 steps shown and 20 hidden, starting with shown.
    alarm[BLINK] = BLINK_FRAMES;
}

void oPressStart::draw() {
    const oPlayer1* player = thePlayer();
    if (!player || player->x <= anchorX || pressStartBlink) return;
    // Without a gamepad, a mobile build has neither of the keys that the prompt could name.
    if (global.mobileBuild && !global.gamepadOn) return;
    const std::string prompt = global.gamepadOn ? tr("PRESS START TO SHOW THE MENU") : tr("PRESS ESC TO SHOW THE MENU");
    drawTextHCentered(prompt, TextSize::Small, WHITE, anchorX, 108);
}

}  // namespace umberlok
