/*
 * Tries the game on arbitrary bytes in place of its own files. tryFormat first splits the bytes
 * over the files of a format, and only then builds a Trial, whose session therefore starts with
 * them in place. The trial enters one of the format's rooms, plays a few frames under the watch
 * and finally saves everything. Exceptions from any of these steps reach the caller.
 */
#include "soak/trial.h"

#include <filesystem>
#include <fstream>

#include "core/common.h"
#include "core/player/player.h"
#include "core/session.h"
#include "editor/editor.h"
#include "editor/loader.h"
#include "editor/loader_screen.h"
#include "frontend/records.h"
#include "frontend/settings.h"
#include "frontend/stats_file.h"
#include "soak/hands.h"
#include "soak/meddling.h"
#include "soak/watch.h"

namespace umberlok::soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DIVIDER = "\n====\n";
// Goes with levels/trial.lvl in formats(), so change the two together.
constexpr const char* LEVEL_NAME = "TRIAL";

void layOutFiles(const Format& format, std::string_view bytes) {
    for (const char* saved : {"settings.json", "keys.json", "gamepad.json", "umberlok.ini", "stats.txt"}) {
        fs::remove(saved);
    }
    for (const fs::path file : format.files) {
        // Without a divider the part is all that remains, and the min below then empties the rest.
        // For two files, "a", divider, "b" gives "a" and "b", while "a" alone leaves the second
        // file missing. Parts beyond the last file are dropped.
        const std::string_view part = bytes.substr(0, bytes.find(DIVIDER));
        bytes.remove_prefix(std::min(part.size() + DIVIDER.size(), bytes.size()));
        fs::remove(file);
        // A bare name such as stats.txt has an empty parent path; the absolute one gives the
        // current folder.
        fs::create_directories(fs::absolute(file).parent_path());
        // The temporary stream closes with this statement, so the bytes are written out before the
        // session starts.
        if (!part.empty()) std::ofstream(file, std::ios::binary) << part;
    }
}

class Trial {
public:
    // The format is kept by reference and must outlive the trial. Its name is compared here and in
    // run, so renaming "pad" or "locale" means changing those places too.
    Trial(const Format& format, std::uint64_t seed)
        : format_(format),
          chance_(seed),
          hands_(format.name == "pad" ? Hands::PAD : Hands::KEYBOARD, seed),
          session_({.language = "de"}, seed) {}

    void run(RoomId room) {
        session_.enterRoom(room);
        // The menu goes only if the run has started; otherwise play goes on with the menu still
        // there.
        if (room == rLoadLevel && first<oLoadLevel>()->startRun(LEVEL_NAME)) destroyAll<oLevelMenu>();
        if (room == rLevelEditor) hands_.type(LEVEL_NAME);
        play(format_.frames);
        if (format_.name == "locale") paintScreen();
        saveAll();
    }

private:
    void play(int frames) {
        for (; frames > 0; --frames) {
            if (oPlayer1* player = thePlayer()) meddle(*player, chance_);
            session_.runFrame(hands_.play());
            watch_.look();
        }
    }

    // Values that loaded without complaint may still trip the code that writes them, so the
    // writers run as well.
    static void saveAll() {
        menuLanguage();
        configSave();
        keysSave();
        joySave();
        global.keepScore = true;
        scrUpdateHighscores(RunEnd::Win);
        scrWriteStats();
    }

    const Format& format_;
    Chance chance_;
    Hands hands_;
    Session session_;
    Sightings sightings_;
    Watch watch_{sightings_};
};

}  // namespace

std::span<const Format> formats() {
    static const Format FORMATS[] = {
        {"settings", {"settings.json"}, {rTitle, rOptions}, 2},
        {"keys", {"keys.json"}, {rTitle, rKeyConfig}, 6},
        {"pad", {"gamepad.json", "gamepadmapping.json"}, {rTitle, rJoyConfig}, 6},
        {"records", {"umberlok.ini"}, {rTitle, rHighscores, rTransition1x, rTransition2x, rTransition3x}, 2},
        {"statistics", {"stats.txt"}, {rSplash}, 1},
        {"locale",
         {"locale/locales.json", "locale/fonts.json", "locale/fonts/terminus/font.json", "locale/locales/de/text.json",
          "locale/locales/de/font.json", "locale/locales/de/charset/charset", "locale/locales/de/charset/font.json",
          "locale/locales/de/charset/charset_small.png", "locale/locales/de/charset/charset.png",
          "locale/locales/de/images/level5_sign.png", "locale/locales/de/images/start_sign.png"},
         {rIntro, rTitle, rHighscores, rKeyConfig},
         1},
        {"level", {"levels/trial.lvl"}, {rLoadLevel, rLoadLevel, rLoadLevel, rLevelEditor}, 45},
    };
    return FORMATS;
}

void tryFormat(const Format& format, std::string_view bytes, std::uint64_t seed) {
    layOutFiles(format, bytes);
    // The list of rooms must not be empty. Repeats add weight: for "level", seeds 0 to 2 open the
    // loader and seed 3 the editor.
    Trial(format, seed).run(format.rooms[seed % format.rooms.size()]);
}

}  // namespace umberlok::soak
