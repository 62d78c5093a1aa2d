/*
 * Runs the pause menu: it opens and closes on the start button, freezes the room meanwhile, and
 * carries out the chosen entry. The entries are rebuilt from the current settings for both drawing
 * and operating, so the two agree on order and labels. Opening deactivates the other instances and
 * pauses the sound; closing undoes both. Actions that need the room's instances must therefore
 * wake it first, and those that end the music must do so before the sound resumes.
 */
#include "core/pause_menu.h"

#include <algorithm>

#include "core/common.h"
#include "core/game.h"
#include "core/input/buttons.h"
#include "core/player/player.h"
#include "frontend/settings.h"
#include "frontend/text.h"

namespace umberlok {
namespace {

constexpr int ITEM_SPACING = 20;
constexpr int HINT_Y = 204;
constexpr Colour HINT_COLOUR = Colour::fromHex(0xb4aac8);

// The ways from the title's menu to the custom levels.
struct Hotkey {
    int key;
    RoomId room;
    std::string_view hint;

    bool isOffered() const {
        // A hotkey that is also bound to a menu action is withdrawn. With attack on E, the level
        // editor is not offered and E just chooses the entry.
        const std::array menuKeys{global.keyUpVal, global.keyDownVal, global.keyJumpVal, global.keyAttackVal};
        return isRoom(rTitle) && std::ranges::count(menuKeys, key) == 0;
    }
};

const std::array HOTKEYS{
    Hotkey{'E', rLevelEditor, phrase("E: LEVEL EDITOR")},
    Hotkey{'L', rLoadLevel, phrase("L: LOAD A LEVEL")},
};

std::string hotkeyHint() {
    std::string hint;
    for (const Hotkey& hotkey : HOTKEYS) {
        // The hint is translated here and not in the table, so it follows a change of language.
        if (hotkey.isOffered()) hint += (hint.empty() ? "" : "   ") + tr(hotkey.hint);
    }
    return hint;
}

std::string withState(const std::string& label, const std::string& state) {
    return label + " <" + state + ">";
}

std::string withSwitch(const std::string& label, bool on) {
    return withState(label, on ? tr("ON") : tr("OFF"));
}

// On the game-over screen, start only confirms.
bool wantsPause() {
    const oPlayer1* player = thePlayer();
    // This answer is final. The touch square sends Escape and the start key together, and falling
    // through to the second would pause the game for a dead player.
    if (checkStartPressed()) return !player || !player->dead;
    return input().keyPressed(global.keyStartVal);
}

void toggleRunMode() {
    global.toggleRunEnabled = !global.toggleRunEnabled;
}

void restart() {
    audio().stopAll();
    restartGame();
}

}  // namespace

void PauseMenu::layOut() {
    lineHeight_ = global.fontSmallHeight;
}

void PauseMenu::step() {
    // An opening menu is operated in the same frame; a closing one is not.
    if (wantsPause()) game_.paused ? close() : open();
    if (game_.paused) operate();
}

void PauseMenu::draw() const {
    const std::vector<Item> shown = items();
    const int last = static_cast<int>(shown.size()) - 1;
    // Six entries on a display 240 high with a line height of 10 start at (240 - 10 - 100) / 2 =
    // 65, and the last is at 165.
    const double top = (global.display_h - lineHeight_ - ITEM_SPACING * last) / 2.0;
    for (int i = 0; i <= last; ++i) {
        const Colour colour = i == menuItemIndex ? YELLOW : WHITE;
        drawTextHCentered(shown[i].label, TextSize::Small, colour, 0, top + ITEM_SPACING * i);
    }
    if (!global.mobileBuild) drawTextHCentered(hotkeyHint(), TextSize::Small, HINT_COLOUR, 0, HINT_Y);
}

// The actions capture this menu, so a list must not outlive it.
std::vector<PauseMenu::Item> PauseMenu::items() const {
    std::vector<Item> items;
    items.push_back({withSwitch(tr("MUSIC"), global.music), [this] { chooseMusic(); }});
    if (isRoom(rTitle)) {
        items.push_back({tr("KEYBOARD CONFIGURATION"), [this] { configure(rKeyConfig); }});
        items.push_back({tr("GAMEPAD CONFIGURATION"), [this] { configure(rJoyConfig); }});
    }
    items.push_back({withSwitch(tr("TOGGLEABLE RUN BUTTON"), global.toggleRunEnabled), toggleRunMode});
    if (global.mobileBuild) {
        const std::string visibility = std::to_string(global.touchControlsVisibility);
        items.push_back({withState(tr("TOUCH CONTROLS VISIBILITY"), visibility), menuTouchControls});
    } else {
        items.push_back({withSwitch(tr("FULLSCREEN"), global.fullscreen), menuToggleFullscreen});
    }
    items.push_back({withState(tr("LANGUAGE"), languageName()), [this] { withRoomAwake(menuLanguage); }});
    if (!isRoom(rTitle)) items.push_back({tr("DIE!"), [this] { menuDie(); }});
    items.push_back(global.mobileBuild ? Item{tr("RESTART"), restart} : Item{tr("QUIT"), quitGame});
    return items;
}

void PauseMenu::operate() {
    const std::vector<Item> shown = items();
    const int size = static_cast<int>(shown.size());
    // One branch runs per frame, with down ahead of up, and hotkeys count only when no menu button
    // was pressed.
    if (checkDownPressed()) {
        menuItemIndex = (menuItemIndex + 1) % size;
    } else if (checkUpPressed()) {
        // Adding the size first keeps the remainder from going negative: with six entries, 0 leads
        // to 5.
        menuItemIndex = (menuItemIndex + size - 1) % size;
    } else if (checkJumpPressed()) {
        close();
    } else if (checkAttackPressed() || input().keyPressed(global.keyEnter)) {
        shown[menuItemIndex].choose();
        // Saving follows the action, so it comes after the setting has changed.
        configSave();
    } else {
        followHotkeys();
    }
}

void PauseMenu::followHotkeys() const {
    for (const Hotkey& hotkey : HOTKEYS) {
        if (!input().keyPressed(hotkey.key) || !hotkey.isOffered()) continue;
        // The music is stopped before closing, because closing resumes whatever is still paused.
        stopAllMusic();
        close();
        goToRoom(hotkey.room);
    }
}

void PauseMenu::open() const {
    game_.paused = true;
    // The controller is spared so that its steps go on and can close the menu again.
    deactivateAllExcept(game_);
    audio().pauseAll();
}

void PauseMenu::close() const {
    wakeRoom();
    audio().resumeAll();
}

void PauseMenu::wakeRoom() const {
    game_.paused = false;
    activateAll();
}

// For what must find the paused room's instances: the choice of music looks at the player, a new language at the signs.
void PauseMenu::withRoomAwake(void (*action)()) const {
    activateAll();
    action();
    // The flag is read after the action, so a room that was not paused, or that the action has
    // resumed, stays awake.
    if (game_.paused) deactivateAllExcept(game_);
}

void PauseMenu::switchMusic() const {
    withRoomAwake(toggleMusic);
}

void PauseMenu::chooseMusic() const {
    switchMusic();
    audio().pauseAll();  // a track just started waits for the menu to close
}

// The sound stays held until that room ends.
void PauseMenu::configure(RoomId configurationRoom) const {
    wakeRoom();
    goToRoom(configurationRoom);
}

void PauseMenu::menuDie() const {
    // Outside a level, or with no life left, the choice does nothing and the menu stays open.
    if (global.plife <= 0 || !isLevel()) return;
    stopAllMusic();
    close();
    global.plife = -99;
    // The player is looked up after closing, since it is inactive while the menu is open. It is
    // thrown upwards and the way it faces.
    if (oPlayer1* player = thePlayer()) {
        player->xVel = 3 * sign(player->facing);
        player->yVel = -6;
    }
}

}  // namespace umberlok
