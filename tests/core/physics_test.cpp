#include "core/game.h"
#include "core/physics/solid.h"
#include "core/physics/world_step.h"
#include "pictures/terrain.h"
#include "support/scene.h"

namespace umberlok {
namespace {

TEST(Mover, AFractionAddsAPixelOnEverySoManyFrames) {
    const Scene scene{"|#|"};
    const std::pair<double, int> pixelsInSixtyFrames[] = {
        {2.5, 150}, {-0.5, -30}, {0.7, 60}, {1.75, 120}, {0.3, 20}, {0.1, 6}, {3 + 4e-16, 180}, {0, 0},
    };
    for (const auto& [speed, expected] : pixelsInSixtyFrames) {
        int pixels = 0;
        for (theGame()->time = 0; theGame()->time < 60; ++theGame()->time) pixels += pixelsThisFrame(speed);
        EXPECT_EQ(pixels, expected) << speed;
    }
}

TEST(Mover, OnlyCharactersPushBlocksAndLandOnPlatforms) {
    Scene scene{R"(
        |@ P #  |
        |##### T|
        |       |)"};
    auto& thing = spawn<Body>(8, 8);
    thing.setCollisionBounds(-5, -8, 5, 8);
    oPlayer1& player = scene.player();

    thing.moveTo(60, 0);
    player.moveTo(60, 0);
    EXPECT_EQ(thing.x, 27);
    EXPECT_EQ(player.x, 43);
    EXPECT_EQ(Scene::only<oMoveableSolid>().x, 48);

    for (Body* body : {&thing, static_cast<Body*>(&player)}) {
        body->x = 104;
        body->y = 5;
        body->moveTo(0, 6);
    }
    EXPECT_EQ(thing.y, 11);
    EXPECT_EQ(player.y, 8);
}

TEST(WorldStep, AMovingSolidCarriesItsRiderAndStopsAtOneWhoIsPinned) {
    Scene scene{R"(
        | @   |
        |    #|)"};
    auto& solid = spawn<oMovingSolid>(16, 16);
    solid.picture = sBlock;
    solid.viscidTop = true;
    solid.xVel = 2;
    oPlayer1& player = scene.player();
    gameStepEvent();
    EXPECT_EQ(player.x, 26);

    player.x = 45;
    player.y = 24;
    for (int i = 0; i < 30; ++i) gameStepEvent();
    EXPECT_EQ(player.x, 59);
    EXPECT_EQ(solid.x, 38);
}

TEST(WorldStep, APushBlockFallsWithOneThud) {
    Scene scene{R"(
        |P|
        | |
        | |
        |#|)"};
    scene.run(40);
    EXPECT_EQ(Scene::only<oMoveableSolid>().y, 32);
    EXPECT_EQ(scene.timesHeard(sndThud), 1);
}

}  // namespace
}  // namespace umberlok
