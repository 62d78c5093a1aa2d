/*
 * Turns a body left lying on an altar into favor and gifts. Offering::await waits until the body
 * has lain still long enough, then sacrifice adds its worth to global.favor, and scrGetFavorMsg
 * picks the answer from the new total. The gifts already given are kept in global.kaliGift, which
 * only moves up, so a step of favor is not rewarded twice.
 */
#include "creatures/sacrifice.h"

#include "core/common.h"
#include "creatures/altar.h"
#include "creatures/damsel.h"
#include "world/effects/particles.h"
#include "world/items/equipment.h"

namespace umberlok {
namespace {

// The rungs of her favor.
constexpr double UNFORGIVING = -8;
constexpr double HAPPY = 8;
constexpr double VERY_HAPPY = 16;
constexpr double ECSTATIC = 32;
constexpr double FAVOR_BETWEEN_LIFE_GIFTS = 16;

// What global.kaliGift says that she has given. One that is jumped over is lost for the run.
enum Gift { NOTHING, EQUIPMENT, KAPALA, BOMBS };

const KindInfo& equipmentThatThePlayerLacks() {
    const std::array<std::pair<const KindInfo*, bool>, 8> owned{{
        {&kindOf<oCapePickup>(), global.hasCape || global.hasJetpack},
        {&kindOf<oGloves>(), global.hasGloves},
        {&kindOf<oSpectacles>(), global.hasSpectacles},
        {&kindOf<oMitt>(), global.hasMitt},
        {&kindOf<oSpringShoes>(), global.hasSpringShoes},
        {&kindOf<oSpikeShoes>(), global.hasSpikeShoes},
        {&kindOf<oPaste>(), global.hasStickyBombs},
        {&kindOf<oCompass>(), global.hasCompass},
    }};
    // Starts at a random place and goes round the list once: from 6 it tries 6, 7, 0 and so on to
    // 5. An owned item passes its chance to the next one in line.
    const std::size_t start = rand(0, owned.size() - 1);
    for (std::size_t i = 0; i < owned.size(); ++i) {
        const auto& [kind, isOwned] = owned[(start + i) % owned.size()];
        if (!isOwned) return *kind;
    }
    // Reached only when all eight are owned. A jetpack also counts as the cape, so the player may
    // own either.
    return global.hasJetpack ? kindOf<oBombBox>() : kindOf<oJetpack>();
}

std::string bestow(Gift gift, double y) {
    global.kaliGift = gift;
    const oSacAltarRight* altar = first<oSacAltarRight>();
    if (altar && gift == KAPALA) {
        spawnFree<oKapala>(altar->x, y);
    } else if (altar) {
        for (const int side : {-1, 1}) spawn<oPoof>(altar->x, y).xVel = side;
        static_cast<oItem&>(spawn(equipmentThatThePlayerLacks(), altar->x, y)).makeFree();
    }
    return tr("SHE BESTOWS A GIFT UPON YOU!");
}

std::string rewardDevotion() {
    // With 80 bombs or more the satchel is passed over, and the life gift below is tried instead.
    if (global.kaliGift < BOMBS && global.bombs < 80) {
        global.kaliGift = BOMBS;
        global.bombs = 99;
        return tr("YOUR SATCHEL FEELS VERY FULL NOW!");
    }
    // Past BOMBS, kaliGift goes on as a count of life gifts. At BOMBS, which is 3, the next needs
    // 32 + 16 = 48 favor, and the one after it 64. A player still at KAPALA needs only 32, but
    // that gift moves the count to BOMBS and uses up the satchel.
    const double nextLifeGift = ECSTATIC + (global.kaliGift - KAPALA) * FAVOR_BETWEEN_LIFE_GIFTS;
    if (global.favor < nextLifeGift) return tr("SHE SEEMS ECSTATIC WITH YOU!");
    ++global.kaliGift;
    global.plife += rand(4, 8);
    return tr("YOU FEEL INVIGORATED!");
}

// Hands out whatever her favor has earned, at the given height, and tells how she feels.
std::string scrGetFavorMsg(double giftY) {
    // The steps are tested from the lowest up and each one returns, so a sacrifice earns one gift
    // at most.
    if (global.favor <= UNFORGIVING) return tr("SHE SEEMS VERY ANGRY WITH YOU!");
    if (global.favor < 0) return tr("SHE SEEMS ANGRY WITH YOU.");
    if (global.favor == 0) return tr("SHE HAS FORGIVEN YOU!");
    if (global.favor < HAPPY) return tr("SHE SEEMS PLEASED WITH YOU.");
    if (global.favor < VERY_HAPPY) {
        return global.kaliGift < EQUIPMENT ? bestow(EQUIPMENT, giftY) : tr("SHE SEEMS HAPPY WITH YOU.");
    }
    if (global.favor < ECSTATIC) {
        return global.kaliGift < KAPALA ? bestow(KAPALA, giftY) : tr("SHE SEEMS VERY HAPPY WITH YOU!");
    }
    return rewardDevotion();
}

std::string verdictOn(const Carryable& body, bool accepted) {
    if (body.is<oDamsel>()) return accepted ? tr("KALI ACCEPTS YOUR SACRIFICE!") : tr("KALI DEVOURS YOUR SACRIFICE!");
    return accepted ? tr("KALI ACCEPTS THE SACRIFICE!") : tr("KALI DEVOURS THE SACRIFICE!");
}

void sacrifice(Carryable& body, Point centre, double worth) {
    spawn<oFlame>(centre);
    playSound(sndSmallExplode);
    body.bleed(centre.x, centre.y, 3);

    // Judged on the favor from before this body. At -8 or below the body is still consumed, but
    // its worth is not added.
    const bool accepted = global.favor > UNFORGIVING;
    // Must come before scrGetFavorMsg, which reads the new total: 6 favor and a worth of 2 make 8,
    // enough for the first gift.
    if (accepted) global.favor += worth;
    showMessage(verdictOn(body, accepted), scrGetFavorMsg(body.y - 8), 200);
    global.shake = 10;
    // Last, since the body's kind and height are still read above.
    body.destroy();
}

}  // namespace

void Offering::await(Carryable& body, Point centre, double worth) {
    if (body.held || body.xVel != 0 || body.yVel != 0) {
        // Being held or moving starts the wait over.
        sacCount = FRAMES_TO_SACRIFICE;
    } else if (findAt<oSacAltarLeft>(centre.x, centre.y + 8) && !countDown(sacCount)) {
        sacrifice(body, centre, worth);
    }
}

}  // namespace umberlok
