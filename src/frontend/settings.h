#pragma once

namespace umberlok {

// Reads settings.json, keys.json, gamepad.json and gamepadmapping.json. What is missing or bad keeps its default.
void configLoad();

// Reads gamepadmapping.json again whenever it has changed since it was last read, and tells whether it is there. While
// it is, the pad's labels are those it gives.
bool loadGamepadMapping();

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
