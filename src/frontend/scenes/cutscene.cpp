/*
 * Gives the watched scenes their shared skip test, room change and black fade.
 */
#include "frontend/scenes/cutscene.h"

#include "core/common.h"
#include "core/input/buttons.h"
#include "core/input/gamepad.h"

namespace umberlok {

DEFINE_KIND(Cutscene, Instance).depth(Depth::OVERLAY);

bool Cutscene::skipPressed() {
    return input().keyPressed(global.keyEnter) || input().keyPressed(global.keyEscape) || checkAttackPressed() ||
           checkStartPressed();
}

void Cutscene::leaveFor(RoomId destination) {
    forgetPadPress();
    goToRoom(destination);
}

bool Fade::lighten() {
    countDown(tenths);
    return tenths == 0;
}

bool Fade::darken() {
    // Stops at ten, so further calls go on returning true.
    if (tenths < FRAMES) ++tenths;
    return tenths == FRAMES;
}

void Fade::draw() const {
    // Without the cast this would be a whole-number division: 3 tenths would give 0 instead of
    // 0.3.
    if (tenths > 0) drawOverEverything(BLACK, static_cast<double>(tenths) / FRAMES);
}

void playTrackOnce(Sound track) {
    if (global.music) playSound(track);
}

}  // namespace umberlok
