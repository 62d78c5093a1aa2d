/*
 * Runs the talks in which the player pays off shortcuts. On entering a transition room, priceHere
 * decides from the room and the two debts in global whether a shortcut is in hand there. If the
 * tunnel man comes, attack presses move him through the stages of Talk, while up and down set a
 * donation that settle takes from the money and the debt. Each change of a debt is saved at once.
 */
#include "frontend/scenes/tunnel_man.h"

#include <algorithm>

#include "core/common.h"
#include "core/input/buttons.h"
#include "frontend/records.h"
#include "frontend/scenes/doubles.h"
#include "frontend/scenes/transition.h"
#include "frontend/text.h"
#include "pictures/player.h"

namespace umberlok {
namespace {

constexpr int SMALL_STEP = 100;
constexpr int LARGE_STEP = 1000;
constexpr int FRAMES_BEFORE_REPEAT = 20;
constexpr int FRAMES_BEFORE_LARGE_STEPS = 100;

// What is still owed on the shortcut to this room's area.
int& owed() {
    return isRoom(rTransition2x) ? global.tunnel2 : global.tunnel1;
}

// The shortcuts are dug in order. 0 where the one in hand does not lead.
int priceHere() {
    const bool firstOwed = global.tunnel1 > 0;
    const bool secondOwed = global.tunnel2 > 0;
    if (isRoom(rTransition1x) && firstOwed && secondOwed) return global.tunnel1Max;
    if (isRoom(rTransition2x) && !firstOwed && secondOwed) return global.tunnel2Max;
    if (isRoom(rTransition3x) && firstOwed && !secondOwed) return global.tunnel3Max;
    return 0;
}

}  // namespace

DEFINE_KIND(oTunnelMan, Instance).picture(sTunnelMan).depth(Depth::CREATURE);

// The player's first arrival only opens the account: he comes from the second on.
void oTunnelMan::comeIfDigging() {
    const int price = priceHere();
    if (price == 0) return;
    // A debt one above the price marks an area not yet visited. After settle sets tunnel1 to
    // tunnel3Max + 1, the next arrival in the third room lowers it to tunnel3Max, and the one
    // after that meets him.
    if (owed() > price) {
        --owed();
        saveShortcutProgress();
    } else {
        spawn<oTunnelMan>(104, 184);
    }
}

void oTunnelMan::step() {
    if (checkAttackPressed()) answer();
    if (talk == ASKING) takeHeldButtons();
}

void oTunnelMan::answer() {
    if (talk == GREETING) {
        talk = ASKING;
    } else if (talk == ASKING) {
        settle();
        for (oPDummy& walker : all<oPDummy>()) walker.walkOn();
    } else if (talk != WAITING) {
        talk = DONE;
    }
}

void oTunnelMan::settle() {
    if (donate == 0) {
        talk = REFUSED;
        return;
    }
    // Neither can drop below 0, as changeDonation caps the donation at both.
    global.money -= donate;
    owed() -= donate;
    talk = owed() > 0 ? THANKING : PAID_OFF;
    // Paying off the second shortcut opens the debt on the third. In this room owed() is tunnel2,
    // so the stage chosen above is not affected.
    if (talk == PAID_OFF && isRoom(rTransition2x)) global.tunnel1 = global.tunnel3Max + 1;
    saveShortcutProgress();
}

void oTunnelMan::takeTaps() {
    if (checkUpPressed()) {
        changeDonation(SMALL_STEP);
    } else if (checkDownPressed()) {
        changeDonation(-SMALL_STEP);
    }
}

void oTunnelMan::takeHeldButtons() {
    const int way = checkUp() ? 1 : checkDown() ? -1 : 0;
    // Holding up gives nothing more for 20 frames, as takeTaps handles the press itself, then 100
    // a frame for 80 frames, then 1000 a frame. Letting go or turning round restarts the count.
    heldFrames = way == heldWay ? heldFrames + 1 : 1;
    heldWay = way;
    if (heldFrames <= FRAMES_BEFORE_REPEAT) return;
    changeDonation(way * (heldFrames > FRAMES_BEFORE_LARGE_STEPS ? LARGE_STEP : SMALL_STEP));
}

void oTunnelMan::changeDonation(int amount) {
    // With 250 in hand, a donation of 200 goes up to 250, not 300, and then down to 150. The lower
    // limit is applied last, so the result is at least 0.
    donate = std::max(std::min({donate + amount, global.money, owed()}), 0);
}

void oTunnelMan::drawSpeech() const {
    switch (talk) {
        case GREETING: drawSubtitles(tr("HEY THERE! I'M THE TUNNEL MAN!"), tr("I DIG SHORTCUTS.")); break;
        case ASKING:
            drawSubtitles(tr("CAN YOU LEND ME A LITTLE MONEY?"),
                          tr("I NEED $") + std::to_string(owed()) + tr(" FOR A NEW SHORTCUT."),
                          tr("DONATE: ") + std::to_string(donate));
            break;
        case THANKING: drawSubtitles("", tr("THANKS! YOU WON'T REGRET IT!")); break;
        case REFUSED: drawSubtitles("", tr("I'LL NEVER GET THIS SHORTCUT BUILT!")); break;
        case PAID_OFF: drawSubtitles("", tr("ONE SHORTCUT, COMING UP!")); break;
        case WAITING:
        case DONE: break;
    }
}

}  // namespace umberlok
