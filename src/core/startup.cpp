/*
 * Brings the game up through three objects that work in their create methods and leave their
 * results in global and the window. The keyboard and the past records are handled on their own,
 * while oScreen runs a fixed sequence. Leaving the room comes last there, after the settings,
 * language and screen size are in place.
 */
#include "core/startup.h"

#include <algorithm>

#include "core/common.h"
#include "core/input/gamepad.h"
#include "frontend/records.h"
#include "frontend/settings.h"
#include "frontend/stats_file.h"

namespace umberlok {
namespace {

constexpr int NARROWEST_SCREEN = 320;
constexpr int WIDEST_SCREEN = 450;

void getPlatform() {
    // Anything but a desktop counts as mobile, but the key codes below are for Android alone.
    global.mobileBuild = systemFacts().type != SystemFacts::Desktop;
    if (global.mobileBuild) global.touchControlsVisibility = 2;
    if (systemFacts().type != SystemFacts::Android) return;

    constexpr int BACK_KEY = 8;
    constexpr int CONFIRM_KEY = 10;
    global.keyStartVal = global.keyEscape = BACK_KEY;
    global.keyEnter = CONFIRM_KEY;
}

void scrInit() {
    getPlatform();
    global.gamepad = &spawn<oGamepad>();
    window().cursorVisible = false;
    applyVolumes();
    configLoad();
    getLocales();
    // Comes after configLoad, and before setLocale so that the adopted language is the one put to
    // use.
    if (global.firstLaunch) adoptSystemLanguage();
    setLocale();
}

// The screen is as wide as the display's shape allows. Where bars remain, the touch keys move in from the edges.
void fitScreenToDisplay() {
    const double width = global.display_h * displayAspect();
    if (width > WIDEST_SCREEN) global.touchCorrectionH = (WIDEST_SCREEN - NARROWEST_SCREEN) / 8.0;
    if (width < NARROWEST_SCREEN) global.touchCorrectionV = (systemFacts().display.height - global.display_h) / 10.0;

    // For a display_h of 240 on a 16:9 display the width is 426.7, so the screen becomes 427 wide
    // and the offset 53.5.
    global.display_w = std::clamp(toPixel(width), NARROWEST_SCREEN, WIDEST_SCREEN);
    global.room_offset = (global.display_w - NARROWEST_SCREEN) / 2.0;
    window().screen = {global.display_w, global.display_h};
}

}  // namespace

DEFINE_KIND(oWUX, Instance);
DEFINE_KIND(oGlobals, Instance);
DEFINE_KIND(oScreen, Instance);

void oWUX::create() {
    input().mapKey('Y', 'Z');  // so that jump lies beside attack on QWERTZ keyboards too
}

void oGlobals::create() {
    const Records records = readRecords();
    global.tunnel1 = records.tunnel1;
    global.tunnel2 = records.tunnel2;
    scrClearGlobals();

    // Set after scrClearGlobals, so that the clearing cannot undo it.
    global.firstTime = records.isBlank();
    if (global.firstTime) scrResetHighscores();
}

void oScreen::create() {
    scrReadStats();
    scrInit();
    fitScreenToDisplay();
    applyWindowMode();
    goToNextRoom();
}

}  // namespace umberlok
