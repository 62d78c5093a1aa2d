/*
 * Keeps the player's options and bindings in JSON files and carries out the choices of the
 * settings menu. Tables pair each JSON key with a member of global, and loading and saving walk
 * the same tables, so the two cannot drift apart. The functions for the menu change global, and
 * the window or pictures where needed, but write no file; the save functions do that. Since these
 * write whatever global holds, configLoad has to come first, or defaults would replace the
 * player's choices.
 */
#include "frontend/settings.h"

#include <tuple>

#include "core/common.h"
#include "engine/files.h"
#include "engine/json.h"

namespace umberlok {
namespace {

constexpr int WINDOW_WIDTH = 800;
constexpr int TOUCH_VISIBILITIES = 3;
constexpr const char* SETTINGS_FILE = "settings.json";
constexpr const char* MAPPING_FILE = "gamepadmapping.json";  // the player's own, which the game never writes

// A new on/off option needs just its member in Options and a line in SWITCHES to be both loaded
// and saved.
struct Switch {
    const char* key;
    bool Options::*member;
};

constexpr std::array SWITCHES{
    Switch{"fullscreen", &Options::fullscreen},
    Switch{"music", &Options::music},
    Switch{"toggleRunEnabled", &Options::toggleRunEnabled},
    Switch{"firstLaunch", &Options::firstLaunch},
};

// The two codes bound what load asks for, one range for the whole file. The keys are the names in
// the player's file, so renaming one loses the binding stored under the old name.
struct BindingFile {
    const char* path;
    int lowestCode;
    int highestCode;
    std::vector<std::pair<const char*, int Bindings::*>> bindings;
};

const BindingFile KEYS{"keys.json",
                       2,
                       Key::COUNT - 1,
                       {
                           {"keyUpVal", &Bindings::keyUpVal},
                           {"keyDownVal", &Bindings::keyDownVal},
                           {"keyLeftVal", &Bindings::keyLeftVal},
                           {"keyRightVal", &Bindings::keyRightVal},
                           {"keyJumpVal", &Bindings::keyJumpVal},
                           {"keyAttackVal", &Bindings::keyAttackVal},
                           {"keyItemVal", &Bindings::keyItemVal},
                           {"keyRunVal", &Bindings::keyRunVal},
                           {"keyBombVal", &Bindings::keyBombVal},
                           {"keyRopeVal", &Bindings::keyRopeVal},
                           {"keyFlareVal", &Bindings::keyFlareVal},
                           {"keyPayVal", &Bindings::keyPayVal},
                       }};

const BindingFile BUTTONS{"gamepad.json",
                          Pad::FIRST_BUTTON,
                          Pad::LAST_BUTTON,
                          {
                              {"joyJumpVal", &Bindings::joyJumpVal},
                              {"joyAttackVal", &Bindings::joyAttackVal},
                              {"joyItemVal", &Bindings::joyItemVal},
                              {"joyRunVal", &Bindings::joyRunVal},
                              {"joyBombVal", &Bindings::joyBombVal},
                              {"joyRopeVal", &Bindings::joyRopeVal},
                              {"joyFlareVal", &Bindings::joyFlareVal},
                              {"joyPayVal", &Bindings::joyPayVal},
                              {"joyStartVal", &Bindings::joyStartVal},
                          }};

void loadSettings() {
    const JsonFile file(SETTINGS_FILE);
    global.locale = file.text("locale").value_or(global.locale);
    // The current value is the fallback throughout, so a key that yields nothing leaves its
    // setting as it was.
    for (const auto& [key, member] : SWITCHES) global.*member = file.flag(key).value_or(global.*member);
    global.touchControlsVisibility =
        file.integer("touchControlsVisibility", 0, TOUCH_VISIBILITIES - 1).value_or(global.touchControlsVisibility);
}

void load(const BindingFile& source) {
    const JsonFile file(source.path);
    for (const auto& [key, member] : source.bindings) {
        global.*member = file.integer(key, source.lowestCode, source.highestCode).value_or(global.*member);
    }
}

// In a folder that cannot be written, the settings simply last until the program ends.
void save(const BindingFile& target) {
    JsonFile file(target.path);
    for (const auto& [key, member] : target.bindings) file.setInteger(key, global.*member);
    // The result is dropped on purpose, as a failed save is not reported to the player.
    std::ignore = file.save();
}

}  // namespace

void configLoad() {
    loadSettings();
    load(KEYS);
    load(BUTTONS);
    global.gamepadMapping = JsonFile(MAPPING_FILE).texts();
}

bool hasGamepadMapping() {
    // Tells only that the file is there, not that it holds a usable mapping.
    return fileExists(MAPPING_FILE);
}

void configSave() {
    JsonFile file(SETTINGS_FILE);
    file.setText("locale", global.locale);
    for (const auto& [key, member] : SWITCHES) file.setFlag(key, global.*member);
    file.setInteger("touchControlsVisibility", global.touchControlsVisibility);
    // Dropped here for the same reason as in save.
    std::ignore = file.save();
}

void keysSave() {
    save(KEYS);
}

void joySave() {
    save(BUTTONS);
}

double displayAspect() {
    const Size display = systemFacts().display;
    // The cast comes before the division, which would otherwise cut 1920 / 1080 down to 1.
    return static_cast<double>(display.width) / display.height;
}

void applyWindowMode() {
    window().fullscreen = global.fullscreen;
    // The width is fixed and the height follows the shape of the display: 800 by 450 on a 16:9
    // display, 800 by 600 on a 4:3 one.
    window().size = {WINDOW_WIDTH, toPixel(WINDOW_WIDTH / displayAspect())};
}

void menuTouchControls() {
    global.touchControlsVisibility = (global.touchControlsVisibility + 1) % TOUCH_VISIBILITIES;
}

void menuToggleFullscreen() {
    global.fullscreen = !global.fullscreen;
    applyWindowMode();
}

void menuLanguage() {
    changeLocale();
    setLocale();
    // Comes last, so that the pictures are loaded after the language has changed.
    loadLocalizedSprites();
}

void quitGame() {
    endGame();
}

}  // namespace umberlok
