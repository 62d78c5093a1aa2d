#pragma once

#include "creatures/enemy.h"

namespace umberlok {

// Ways of getting about that several creatures have in common.

Facing randomFacing();

// Sets a speed along a heading in degrees.
void setCourse(Body& body, double heading, double speed);

// What lies just beyond a creature's cell on one side: at head height, and under its feet.
bool hasWallBeside(const oEnemy& creature, Facing side);
bool hasFloorBeside(const oEnemy& creature, Facing side);

void glanceOffWalls(oEnemy& creature);  // drifts back from any that it touches
void turnAtWall(oEnemy& creature);
void turnAtLedge(oEnemy& creature);  // where there is neither wall nor floor ahead

// Walks on at a pixel a frame, or stands with its back to the wall when it can go neither way.
void creep(oEnemy& creature);

// A stroll and its rests. Each tells whether the time has come for the other, and has then prepared for it.
bool restIsOver(oEnemy& creature);
bool stopsToRest(oEnemy& creature);
void startRest(oEnemy& creature);

// A hop at the player.
void leapAtPlayer(oEnemy& creature, double fromX, double xSpeed, double upSpeed);

// A bat's flight. Just over water it holds its course, unless the prey is higher.
void flapToward(oEnemy& flier, const oPlayer1& prey, double speed);

}  // namespace umberlok
