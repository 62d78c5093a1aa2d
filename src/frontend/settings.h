#pragma once

namespace umberlok {

// Reads settings.json, keys.json, gamepad.json and gamepadmapping.json. What is missing or bad keeps its default.
void configLoad();

// Each rewrites one of the first three, and leaves alone the keys that the game does not know.
void configSave();
void keysSave();
void joySave();

double displayAspect();
void applyWindowMode();

// What the items of the pause menu do.
void menuTouchControls();
void menuToggleFullscreen();
void menuLanguage();
void quitGame();

}  // namespace umberlok
