#pragma once

namespace umberlok {

// Reads settings.json, keys.json, gamepad.json and gamepadmapping.json. What is missing or bad keeps its default.
void configLoad();

// Whether gamepadmapping.json is in the folder now. While it is, the pad's labels are those that it held at start-up.
bool hasGamepadMapping();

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
