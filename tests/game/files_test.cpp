/*
 * Feeds kept files to the game to see that none makes it throw, then breaks off its saves to see
 * that each file stays whole. The Saving fixture writes two editions of everything and remembers
 * their bytes. Its tests save in a forked child, which is killed or limited without harm to the
 * test process, and compare what is on disk with the two.
 */
#include "engine/files.h"

#include <csignal>
#include <random>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "editor/level_file.h"
#include "frontend/records.h"
#include "frontend/settings.h"
#include "frontend/stats_file.h"
#include "soak/trial.h"
#include "support/scene.h"

namespace umberlok {
namespace {

TEST(PlayersFiles, EveryKeptCaseIsPlayedWithoutHarm) {
    for (const soak::Format& format : soak::formats()) {
        const WorkingFolder folder;
        WorkingFolder::copyLocaleTree();
        for (const auto& file : std::filesystem::directory_iterator(sourceFolder() / "tests/files" / format.name)) {
            const std::string bytes = readFile(file.path()).value();
            // As the fuzzer played it, and then in the format's other rooms.
            for (std::size_t turn = 0; turn < format.rooms.size(); ++turn) {
                // Successive numbers cover every remainder by the count of rooms: 10 bytes and 3
                // rooms give 10, 11 and 12, with remainders 1, 2 and 0.
                EXPECT_NO_THROW(soak::tryFormat(format, bytes, bytes.size() + turn)) << file.path();
            }
        }
    }
}

// A file added here must also be written by saveEverything, with contents that differ between the
// editions.
constexpr std::array SAVED_FILES{"settings.json", "keys.json",       "gamepad.json",   "umberlok.ini",
                                 "stats.txt",     "levels/mine.lvl", "levels/test.tmp"};

// Each file comes out differently in the two editions.
void saveEverything(bool newEdition) {
    global.music = newEdition;
    global.keyJumpVal = newEdition ? int{'J'} : int{'K'};
    global.joyJumpVal = newEdition ? Pad::X : Pad::Y;
    global.tunnel1 = global.totalCrates = newEdition ? 12345 : 6;
    const CustomLevel level{.author = newEdition ? "SOMEBODY ELSE" : "ME"};
    configSave();
    keysSave();
    joySave();
    saveShortcutProgress();
    scrWriteStats();
    // The result is dropped because a save may fail under the size limit; the files on disk are
    // judged instead.
    std::ignore = saveLevel("MINE", level);
    std::ignore = saveTestLevel(level);
}

class Saving : public testing::Test {
protected:
    using Edition = std::map<std::string, std::string>;

    static Edition onDisk() {
        Edition edition;
        for (const char* file : SAVED_FILES) edition[file] = readFile(file).value_or("missing");
        return edition;
    }

    static Edition written(bool newEdition) {
        saveEverything(newEdition);
        return onDisk();
    }

    static pid_t inChild(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot fork");
        if (child > 0) return child;
        work();
        // Ends the child on the spot, without destructors or exit handlers, so it never returns
        // into the test.
        _exit(0);
    }

    Game game;
    // Members are built in this order: the Game has to exist before the saves, and the older
    // edition, written last, is the one left on disk.
    const Edition newer = written(true);
    const Edition older = written(false);
};

TEST_F(Saving, AKillAtAnyMomentLeavesEachFileOldOrNew) {
    // The default seed gives the same delays in each run, from 0 to just under 20 milliseconds.
    std::mt19937 dice;
    for (int round = 0; round < 60; ++round) {
        const pid_t child = inChild([] {
            for (int save = 0; save < 10000; ++save) saveEverything(save % 2 == 0);
        });
        usleep(dice() % 20000);
        kill(child, SIGKILL);
        // The child has to be gone before its files are read.
        waitpid(child, nullptr, 0);
        for (const auto& [file, contents] : onDisk()) {
            ASSERT_THAT(contents, testing::AnyOf(older.at(file), newer.at(file))) << file;
        }
    }
    EXPECT_EQ(written(true), newer) << "what the kills left behind is in the way";
}

// A limit on the size of files stands in for the disk: a write past it is cut short, and then fails.
TEST_F(Saving, AFullDiskLeavesTheOldFileWhereTheNewOneDoesNotFit) {
    for (const rlim_t room : {0, 1, 50, 150, 300, 1000, 2000, 10000}) {
        saveEverything(false);
        const pid_t child = inChild([&] {
            const rlimit limit{room, room};
            // The limit holds for each file by itself and not for their sum, so small files may
            // come out new while larger ones stay old.
            setrlimit(RLIMIT_FSIZE, &limit);
            // Unless ignored, the signal would end the child at the first write past the limit;
            // ignored, that write fails with an error.
            std::signal(SIGXFSZ, SIG_IGN);
            saveEverything(true);
        });
        waitpid(child, nullptr, 0);
        for (const auto& [file, contents] : onDisk()) {
            // Equal editions would make the next check pass whatever had happened.
            ASSERT_NE(older.at(file), newer.at(file)) << file;
            EXPECT_EQ(contents, (newer.at(file).size() <= room ? newer : older).at(file)) << file << " in " << room;
            EXPECT_FALSE(fileExists(file + ".new"));
        }
    }
}

}  // namespace
}  // namespace umberlok
