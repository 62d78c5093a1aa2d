#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/statistics.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/instance.h"

// Everything that outlives a room is a member of `global`. Its groups differ in when they are reset.

namespace umberlok {

class oGamepad;

enum LevelType { LEVEL_CAVE, LEVEL_LUSH, LEVEL_ICE, LEVEL_TEMPLE, LEVEL_BOSS };

enum RoomCode {
    ROOM_SIDE,
    ROOM_CORRIDOR,
    ROOM_DROP,
    ROOM_LANDING,
    ROOM_SHOP_RIGHT,
    ROOM_SHOP_LEFT,
    ROOM_FEATURE,
    ROOM_SPECIAL_FIRST,
    ROOM_SPECIAL_MIDDLE,
    ROOM_SPECIAL_LAST,
};

// What the player has on them. Part of the run.
struct Belongings {
    int plife = 4;
    int bombs = 4;
    int rope = 4;
    int arrows = 0;
    int money = 0;
    int collect = 0;              // picked up, and not yet counted into the money
    int collectCounter = 0;       // frames until it is
    std::string_view pickupItem;  // the type of the item carried into the next level
    int bloodLevel = 0;           // drops in the Kapala

    bool hasUdjatEye = false;
    bool hasAnkh = false;
    bool hasCrown = false;
    bool hasKapala = false;
    bool hasStickyBombs = false;
    bool hasSpectacles = false;
    bool hasCompass = false;
    bool hasParachute = false;
    bool hasSpringShoes = false;
    bool hasSpikeShoes = false;
    bool hasLeapkins = false;
    bool hasCape = false;
    bool hasJetpack = false;
    bool hasGloves = false;
    bool hasMitt = false;
};

// Counted up in a level, and down again in the transition room. Part of the run.
struct Tallies {
    int gold = 0, goldbar = 0, goldbars = 0, nuggets = 0;
    int rubies = 0, bigrubies = 0, sapphires = 0, bigsapphires = 0, emeralds = 0, bigemeralds = 0, diamonds = 0;
    int scarabs = 0, idols = 0, skulls = 0, xdamsels = 0, xmoney = 0;

    int bats = 0, snakes = 0, spiders = 0, giantspiders = 0, skeletons = 0, cavemen = 0;
    int frogs = 0, firefrogs = 0, piranhas = 0, deadfish = 0, megamouths = 0, mantraps = 0, monkeys = 0;
    int zombies = 0, vampires = 0, yetis = 0, yetikings = 0, aliens = 0, ufos = 0, alienbosses = 0;
    int hawkmen = 0, tomblords = 0, shopkeepers = 0, damselsKilled = 0;
};

// Reset by scrClearGlobals wherever a run ends.
struct RunState : Belongings, Tallies {
    int currLevel = 1;  // 0 is the tutorial
    LevelType levelType = LEVEL_CAVE;
    bool gameStart = false;
    int titleStart = 0;  // the way into the title room
    bool drawHUD = false;
    bool ghostExists = false;
    int time = 0;   // the run's clock: 1000 to a second as shown
    int xtime = 0;  // the level's
    int kills = 0;
    int damsels = 0;

    int shake = 0;  // frames left
    bool shakeToggle = false;
    bool checkWater = false;  // liquids must settle
    int waterCounter = 0;

    bool noDarkLevel = true;
    bool cityOfGold = false;
    bool genBlackMarket = false;
    double exitX = 0;
    double exitY = 0;

    // Odds, as the N of 1 in N.
    int probDarkLevel = 12;
    int probSnakePit = 8;
    int probCemetary = 10;
    int probLake = 10;
    int probYetiLair = 6;
    int probAlien = 10;
    int probSacPit = 8;
    int marketChance = 160;
    int goldChance = 160;

    bool madeUdjatEye = false;
    bool genUdjatEye = false;
    bool madeMarketEntrance = false;
    bool genMarketEntrance = false;
    bool madeBlackMarket = false;
    bool madeMoai = false;
    bool madeGoldEntrance = false;
    bool genGoldEntrance = false;

    int thiefLevel = 0;
    bool murderer = false;
    double favor = 0;
    int kaliGift = 0;
    int kaliPunish = 0;
};

// Written anew by the generator for each level.
struct LevelData {
    std::array<std::array<RoomCode, 5>, 4> roomPath{};  // by column, then row
    int startRoomX = 0;
    int startRoomY = 0;
    int endRoomX = 0;
    int endRoomY = 0;

    bool darkLevel = false;
    bool hadDarkLevel = false;
    bool snakePit = false;
    bool blackMarket = false;
    bool cemetary = false;
    bool lake = false;
    bool yetiLair = false;
    bool alienCraft = false;
    bool sacrificePit = false;

    bool LockedChest = false;
    bool Key = false;
    int lockedChestChance = 0;
    bool genGiantSpider = false;
    bool giantSpider = false;
    bool genTombLord = false;
    bool TombLord = false;
    bool ashGrave = false;

    bool olmecDead = false;
    bool doorOpen = false;
};

// What lasts from one run to the next.
struct Progress {
    static constexpr int tunnel1Max = 100000;
    static constexpr int tunnel2Max = 200000;
    static constexpr int tunnel3Max = 300000;

    // Money owed to the tunnel man: 0 is built, and the price + 1 is not offered yet. The third shortcut uses tunnel1
    // again.
    int tunnel1 = 0;
    int tunnel2 = 0;

    bool firstTime = false;  // the start door leads to the tutorial
    bool keepScore = false;
    bool usedShortcut = false;
    bool isDamsel = false;
    bool isTunnelMan = false;
    int scoresStart = 0;  // the way into the high-score room
    int mini1 = 0;        // the last score of each challenge
    int mini2 = 0;
    int mini3 = 0;
    bool newMoney = false;  // the records just beaten
    bool newKills = false;
    bool newSaves = false;
    bool newTime = false;
};

struct CustomLevels {
    bool customLevel = false;
    std::string testLevel;
    std::string firstCustomLevel;
    std::string nextCustomLevel;
    std::string prevCustomLevel;
    std::string customLevelName;
    std::string customLevelAuthor;
};

struct Options {
    // Stored in settings.json.
    std::string locale = "en";
    bool fullscreen = false;
    bool music = true;
    bool toggleRunEnabled = false;
    bool firstLaunch = true;
    int touchControlsVisibility = 0;  // hidden, see-through or solid

    bool toggleRun = false;
    bool graphicsHigh = true;
    bool downToRun = true;
    int screenScale = 2;  // only the options panel looks at it
    int musicVol = 15;
    int soundVol = 15;
};

struct Bindings {
    int keyUpVal = Key::Up;
    int keyDownVal = Key::Down;
    int keyLeftVal = Key::Left;
    int keyRightVal = Key::Right;
    int keyJumpVal = 'Z';
    int keyAttackVal = 'X';
    int keyItemVal = 'C';
    int keyRunVal = Key::Shift;
    int keyBombVal = 'A';
    int keyRopeVal = 'S';
    int keyFlareVal = 'F';
    int keyPayVal = 'P';
    int keyStartVal = Key::Escape;
    int keyEscape = Key::Escape;
    int keyEnter = Key::Enter;

    int joyJumpVal = Pad::A;
    int joyAttackVal = Pad::B;
    int joyItemVal = Pad::X;
    int joyRunVal = Pad::LeftTrigger;
    int joyBombVal = Pad::LeftShoulder;
    int joyRopeVal = Pad::RightShoulder;
    int joyFlareVal = Pad::Y;
    int joyPayVal = Pad::RightTrigger;
    int joyStartVal = Pad::Start;
};

using TextMap = std::map<std::string, std::string, std::less<>>;

struct Devices {
    bool mobileBuild = false;
    int display_w = 320;
    int display_h = 240;
    double room_offset = 0;  // how far a room laid out for 320 pixels is shifted to stand centred
    double touchCorrectionH = 0;
    double touchCorrectionV = 0;

    Ref<oGamepad> gamepad;
    bool gamepadOn = false;
    int joyid = 0;
    TextMap gamepadMapping;
    bool analogLUpPressed = false;
    bool analogLDownPressed = false;
    bool analogLUpPreviousState = false;
    bool analogLDownPreviousState = false;
};

struct Language {
    TextMap localesMap;
    std::vector<std::string> localesArray;
    TextMap localizedTextMap;

    Font fontSmall;
    Font fontLarge;
    int fontSmallWidth = 8;
    int fontSmallHeight = 8;
    int fontLargeWidth = 16;
    int fontLargeHeight = 16;
    int fontOffsetY = 0;
    bool messageBackground = false;
};

// The two lines at the foot of the screen. Each is a row of parts, of which the highlighted ones are yellow.
struct Messages {
    std::vector<std::string> message;
    std::vector<std::string> message2;
    std::vector<int> messageHighlights;
    std::vector<int> message2Highlights;
    int messageTimer = 0;
};

struct Global : RunState,
                LevelData,
                Progress,
                CustomLevels,
                Options,
                Bindings,
                Devices,
                Language,
                Messages,
                Statistics {
    bool cleanSolids = false;  // destroyed terrain leaves nothing behind
    bool udjatBlink = false;
    int waterLoopSafety = 0;
    bool statisticsRead = false;
};

extern Global global;

void scrClearGlobals();

// Life, bombs and ropes as the current look starts with them.
void resetSupplies();

}  // namespace umberlok
