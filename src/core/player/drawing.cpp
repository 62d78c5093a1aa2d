// The player on the screen, with the jetpack and the arrow on the bow.

#include "core/common.h"
#include "core/player/player.h"
#include "pictures/items.h"
#include "pictures/player.h"

namespace umberlok {

void oPlayer1::draw() {
    // On these frames the figure, the jetpack and the arrow are all left out, which makes the
    // player flicker.
    if (blinkToggle) return;
    if (global.hasJetpack && showsBack()) {
        // Seen from behind, the jetpack covers the body and is drawn after it; seen from the side,
        // it is drawn first and lies beneath.
        drawFigure(blend);
        drawPicture(sJetpackBack, frame, x, y);
    } else {
        if (global.hasJetpack) {
            drawPicture(facing == LEFT ? sJetpackLeft : sJetpackRight, frame, x - 4 * sign(facing), y - 1);
        }
        // The red must fit in a byte, so redColor may reach 55, which gives 255.
        drawFigure(redColor > 0 ? Colour{static_cast<std::uint8_t>(200 + redColor), 0, 0} : blend);
    }
    drawNockedArrow();
}

void oPlayer1::drawFigure(Colour tint) const {
    // The pictures face left, and a negative width mirrors them.
    drawPicture(picture, frame, x, y, {facing == RIGHT ? -1.0 : 1.0, yScale, angle, alpha, tint});
}

void oPlayer1::drawNockedArrow() const {
    const double bowX = x + 4 * sign(facing);
    if (holdArrow == ARROW_NORM) {
        drawPicture(facing == LEFT ? sArrowLeft : sArrowRight, frame, bowX, y + 1);
    } else if (holdArrow == ARROW_BOMB) {
        drawPicture(facing == LEFT ? sBombArrowLeft : sBombArrowRight, holdArrowToggle ? 0 : 1, bowX, y + 2);
    }
}

}  // namespace umberlok
