/*
 * Plays through a shopkeeper's dealings with the player: sale, theft, murder, gambling and the
 * damsel's kiss. The Shop fixture builds a small scene with its room marked as a shop, and its
 * helpers use key presses, so picking up, paying and throwing run through the player's own code.
 * The tests then read the keeper's status and anger, the message shown and the shared state in
 * global, such as money, thiefLevel and murderer. A bet must be paid before a throw of the dice
 * counts.
 */
#include "creatures/damsel.h"
#include "creatures/shop/shopkeeper.h"
#include "support/draws.h"
#include "support/scene.h"
#include "world/effects/particles.h"
#include "world/effects/popups.h"
#include "world/effects/shots.h"
#include "world/items/dice.h"
#include "world/items/equipment.h"
#include "world/items/weapons.h"
#include "world/terrain/blocks.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

// The shop is the first room of the grid, which ends at x = 176.
class Shop : public Scene {
public:
    // Room type and style are set before the first two frames run, so the keeper greets with them
    // in place and a test can read the greeting straight away.
    explicit Shop(ShopStyle style)
        : Scene{R"(
            |####################################|
            |#                                  #|
            |#                                  #|
            |#                                  #|
            |#      @                           #|
            |####################################|)"},
          keeper(spawn<oShopkeeper>(32, 64)) {
        global.roomPath[0][0] = ROOM_SHOP_RIGHT;
        keeper.style = style;
        run(2);
    }

    // Down comes first and stays held while Attack is pressed, which makes the press a pick-up;
    // Attack on its own throws, as roll() relies on.
    void pickUp(oItem& item) {
        item.x = player().x;
        hold(Key::Down, 8);
        hold({Key::Down, Key::Attack}, 1);
        run(2);
    }

    template <class Ware>
    Ware& pickUpStock() {
        auto& ware = spawn<Ware>(player().x, player().y);
        ware.forSale = true;
        pickUp(ware);
        return ware;
    }

    // To the right, and waits until it lies still.
    void roll(oDice& die) {
        pickUp(die);
        tap(Key::Attack);
        run(40);
    }

    oShopkeeper& keeper;
};

}  // namespace

TEST(Shop, GreetsOffersFollowsAndSells) {
    Shop shop{ShopStyle::Clothing};
    EXPECT_TRUE(shownMessage().ends_with("'S CLOTHING SHOP!"));
    const auto& gloves = shop.pickUpStock<oGloves>();
    EXPECT_EQ(shownMessage(), gloves.buyMessage + " / PRESS P TO PURCHASE.");
    shop.run(60);
    EXPECT_LT(distanceBetween(shop.keeper, shop.player()), 16);

    // One coin above the price: the 1 left over shows that exactly the cost was taken.
    global.money = gloves.cost + 1;
    shop.tap(Key::Pay);
    EXPECT_TRUE(global.hasGloves);
    EXPECT_EQ(global.money, 1);
    EXPECT_EQ(shop.keeper.status, oShopkeeper::IDLE);
    EXPECT_FALSE(shopsAreHostile());
}

TEST(Shop, AThiefIsShotAtAndAMurdererGetsTheGun) {
    Shop shop{ShopStyle::Clothing};
    global.plife = 99;
    auto& otherStock = spawn<oMitt>(72, 72);
    shop.pickUpStock<oGloves>();
    shop.press(Key::Right);
    ASSERT_TRUE(shop.runUntil([&] { return shop.keeper.angered; }));
    EXPECT_TRUE(shopsAreHostile());
    EXPECT_EQ(otherStock.cost, 0);
    ASSERT_TRUE(shop.runUntil(exists<oBullet>));
    EXPECT_EQ(count<oBullet>(), 6);
    EXPECT_GE(shop.only<oBullet>().xVel, 6);

    // The death is handled in the keeper's next step, hence the one frame before the gun, the gold
    // and the murderer flag are looked for.
    shop.keeper.hp = 0;
    shop.run();
    EXPECT_TRUE(global.murderer);
    EXPECT_EQ(shop.only<oShotgun>().cost, 0);
    EXPECT_TRUE(exists<oGoldNugget>());
}

TEST(Shop, ATheftIsCountedOnceWhicheverSideOfTheHandCrossesFirst) {
    // Walking, the player crosses the shop's edge at x 176 three pixels a frame: from each of three pixels in turn.
    for (const int start : {140, 141, 142}) {
        // The starts lie 36, 35 and 34 pixels from the edge, which leave 0, 2 and 1 when divided
        // by three, so each way of stepping over it occurs. Thirty frames of walking carry the
        // player well past.
        SCOPED_TRACE(start);
        Shop shop{ShopStyle::General};
        global.plife = 99;
        shop.player().x = start;
        shop.pickUpStock<oRopePile>();
        shop.hold(Key::Right, 30);
        EXPECT_TRUE(shop.keeper.angered);
        EXPECT_EQ(global.itemsStolen, 1);
    }
}

TEST(Shop, AKeeperCrushedOnHisFeetDropsTheGunButNotOneAlreadyDown) {
    for (const int status : std::initializer_list<int>{oShopkeeper::ATTACK, oShopkeeper::STUNNED, oShopkeeper::DEAD}) {
        SCOPED_TRACE(status);
        Shop shop{ShopStyle::General};
        shop.keeper.status = status;
        if (status == oShopkeeper::DEAD) shop.keeper.hp = 0;
        // The stunned and the dead keeper still have hasGun set, so a missing shotgun comes from
        // the status and not from an empty hand.
        ASSERT_TRUE(shop.keeper.hasGun);
        spawn<oBlock>(shop.keeper.x, shop.keeper.y);
        shop.run();
        EXPECT_FALSE(exists<oShopkeeper>());
        EXPECT_TRUE(global.murderer);
        EXPECT_EQ(exists<oShotgun>(), status == oShopkeeper::ATTACK);
    }
}

TEST(Shop, AKeeperCrushedOnHisFeetBleedsBeforeHisGunFlies) {
    Shop shop{ShopStyle::General};
    shop.keeper.status = oShopkeeper::ATTACK;
    spawn<oBlock>(shop.keeper.x, shop.keeper.y);

    // Three drops of blood, each with its speeds and its weight, and then the gun's two speeds.
    Draws draws;
    std::vector<std::pair<double, double>> dropSpeeds;
    for (int drop = 0; drop < 3; ++drop) {
        // The two draws sit in separate statements because C++ does not fix which operand of a
        // minus is evaluated first, and here the order of the draws matters.
        const double drift = draws.random(4);
        const double xVel = drift - draws.random(4);
        dropSpeeds.emplace_back(xVel, -1 - draws.random(2));
        // The weight is not compared, but its draw must be made or the later numbers would shift.
        draws.rand(1, 6);
    }
    const int gunYVel = draws.rand(4, 6);
    const int gunXVel = draws.rand(4, 6);

    // Steps the keeper alone, so no other creature's step can use up random numbers in between.
    shop.keeper.step();
    ASSERT_TRUE(draws.keptPace());
    std::vector<std::pair<double, double>> bled;
    for (const oBlood& drop : all<oBlood>()) bled.emplace_back(drop.xVel, drop.yVel);
    EXPECT_EQ(bled, dropSpeeds);
    const auto& gun = Scene::only<oShotgun>();
    EXPECT_EQ(gun.xVel, gunXVel);
    EXPECT_EQ(gun.yVel, gunYVel);
}

TEST(Shop, OffencesAddUpWithinOneFrameOnlyEvenOutOfSight) {
    Shop shop{ShopStyle::General};
    shop.keeper.x = 480;  // inside the room, well beyond the screen
    // Bomb adds 2 and Vandalism 3, so two offences in one frame make 5; once a frame has passed, a
    // further Bomb adds nothing.
    scrShopkeeperAnger(shop.player(), Offence::Bomb);
    EXPECT_EQ(shownMessage(), "TERRORIST!");
    EXPECT_EQ(global.thiefLevel, 2);
    angerEveryShopkeeper(Offence::Vandalism);
    EXPECT_EQ(global.thiefLevel, 5);

    shop.run();
    scrShopkeeperAnger(shop.player(), Offence::Bomb);
    EXPECT_FALSE(shop.keeper.angered);
    EXPECT_EQ(global.thiefLevel, 5);
}

TEST(Shop, AWantedPlayerFindsTheKeeperOnGuardUntilTheyComeNear) {
    Shop shop{ShopStyle::General};
    shop.player().x = 280;
    global.thiefLevel = 1;
    shop.run(200);
    EXPECT_FALSE(shop.keeper.angered);
    shop.player().x = shop.keeper.x + 60;
    shop.run(2);
    EXPECT_TRUE(shop.keeper.angered);
}

// A first die of 3 is met by 3, 4 and 5: a sum of 6 loses the bet, 7 wins the prize, and 8 pays
// 3000, twice the stake.
TEST(DiceHouse, SettlesABetByTheSumOfTheDice) {
    struct Case {
        int secondDie;
        int winnings;
        bool prize;
        std::string_view message;
    };
    for (const Case& each : {Case{3, 0, false, "YOU ROLLED A 6! / I'M SORRY, BUT YOU LOSE!"},
                             Case{4, 0, true, "YOU ROLLED A SEVEN! / YOU WIN A PRIZE!"},
                             Case{5, 3000, false, "YOU ROLLED A 8! / CONGRATULATIONS! YOU WIN!"}}) {
        SCOPED_TRACE(each.message);
        Shop shop{ShopStyle::Craps};
        EXPECT_TRUE(shownMessage().ends_with("PRESS P TO BET $1500."));
        auto& prize = spawn<oMitt>(56, 72);
        prize.inDiceHouse = true;
        auto& one = spawn<oDice>(140, 72);
        auto& other = spawn<oDice>(160, 72);
        global.money = 1500;
        shop.tap(Key::Pay);
        shop.run(10);

        one.value = 3;
        other.value = each.secondDie;
        one.rolled = true;
        shop.run();
        // One rolled die settles nothing; the bet stands until the second is marked as rolled too.
        EXPECT_EQ(shop.player().bet, 1500);
        other.rolled = true;
        shop.run();
        EXPECT_EQ(shownMessage(), each.message);
        // Winnings may still be waiting in collect, so it is added to the money.
        EXPECT_EQ(global.money + global.collect, each.winnings);
        EXPECT_EQ(prize.cost == 0 && prize.x == 88, each.prize);
        // The mitt and two dice make three items; winning the prize brings one more.
        EXPECT_EQ(count<oItem>(), each.prize ? 4 : 3);
        EXPECT_EQ(shop.player().bet, 0);
        EXPECT_FALSE(one.rolled);
    }
}

TEST(DiceHouse, CountsOneThrowOfEachDieAndTakesASecondForCheating) {
    Shop shop{ShopStyle::Craps};
    shop.player().x = 72;
    auto& one = spawn<oDice>(140, 72);
    auto& other = spawn<oDice>(160, 72);
    global.money = 3000;
    shop.roll(one);
    EXPECT_FALSE(one.rolled) << "no bet stood";

    shop.tap(Key::Pay);
    shop.roll(one);
    EXPECT_EQ(shop.player().bet, 1500);
    shop.roll(other);
    const int sum = one.value + other.value;
    EXPECT_TRUE(shownMessage().starts_with("YOU ROLLED A " + (sum == 7 ? "SEVEN" : std::to_string(sum)) + "!"));
    EXPECT_EQ(one.picture->name, "sDice" + std::to_string(one.value));
    EXPECT_EQ(shop.player().bet, 0);
    EXPECT_FALSE(shopsAreHostile());

    shop.tap(Key::Pay);
    shop.roll(one);
    // The same die thrown twice on one bet counts as cheating.
    shop.roll(one);
    EXPECT_TRUE(shop.keeper.angered);
}

TEST(KissingParlour, SellsAKissAndResentsTheWhip) {
    Shop shop{ShopStyle::Kissing};
    auto& damsel = spawn<oDamsel>(shop.player().x + 14, 72);
    damsel.forSale = true;
    damsel.status = oDamsel::SLAVE;
    EXPECT_EQ(damsel.cost, 15000);

    // Too little for the 15000 she costs, so the Pay key buys a kiss, which raises the player's
    // lives from 4 to 5.
    global.money = 5000;
    shop.tap(Key::Pay);
    EXPECT_EQ(global.plife, 5);
    ASSERT_TRUE(shop.runUntil([&] { return damsel.status == oDamsel::SLAVE; }, 30));
    EXPECT_EQ(count<oHeart>(), 1);

    shop.tap(Key::Attack);
    ASSERT_TRUE(shop.runUntil(shopsAreHostile, 30));
    EXPECT_EQ(shownMessage(), "HEY, ONLY I CAN DO THAT!");
    EXPECT_EQ(damsel.hp, 4);
}

}  // namespace umberlok
