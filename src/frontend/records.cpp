/*
 * Keeps the records in an ini file and merges finished runs into them. ROWS ties each numbered row
 * to a field of Records, and both reading and writing walk it in the same order, so moving a row
 * would change the meaning of files already stored. A merge reads the file, raises what the run
 * has beaten and writes everything back. The two tunnel values are written from the global state,
 * whatever the Records passed in hold.
 */
#include "frontend/records.h"

#include <algorithm>
#include <tuple>

#include "core/common.h"
#include "core/player/loot.h"
#include "engine/ini.h"
#include "frontend/scenes/challenges.h"

namespace umberlok {
namespace {

constexpr const char* RECORDS_FILE = "umberlok.ini";
constexpr std::string_view SECTION = "highscore";

// The pointer to a member lets one loop read or write any of the fields.
struct Row {
    std::string_view label;
    int Records::*value;
};

// In the file they are numbered from 1.
constexpr std::array ROWS{
    Row{phrase("MONEY"), &Records::money},     Row{phrase("TIME"), &Records::time},
    Row{phrase("KILLS"), &Records::kills},     Row{phrase("SAVES"), &Records::saves},
    Row{phrase("PLAYS"), &Records::plays},     Row{phrase("WINS"), &Records::wins},
    Row{phrase("DEATHS"), &Records::deaths},   Row{phrase("TUNNEL1"), &Records::tunnel1},
    Row{phrase("TUNNEL2"), &Records::tunnel2},
};

// One more row holds the three challenges, two digits each.
constexpr int CHALLENGE_ROW = ROWS.size() + 1;

int readRow(const IniFile& file, int number) {
    return storedCount(file.number(SECTION, "value" + std::to_string(number)));
}

void writeValue(IniFile& file, int number, int value) {
    file.set(SECTION, "value" + std::to_string(number), value);
}

// The label is only for whoever opens the file.
void highscore_add2(IniFile& file, int number, std::string_view label, int value) {
    file.set(SECTION, "name" + std::to_string(number), tr(label));
    writeValue(file, number, value);
}

// Written also stores each row's name, in the language current at that moment.
enum class Labels { Written, LeftAlone };

// The progress on the shortcuts is always that of the running game.
void writeRecords(Records records, Labels labels = Labels::Written) {
    records.tunnel1 = global.tunnel1;
    records.tunnel2 = global.tunnel2;
    IniFile file(RECORDS_FILE);
    const auto write = [&](int number, std::string_view label, int value) {
        labels == Labels::Written ? highscore_add2(file, number, label, value) : writeValue(file, number, value);
    };
    for (int number = 1; const Row& row : ROWS) write(number++, row.label, records.*row.value);
    // Sun 42, moon 7 and stars 99 become 420799. A score above 99 would spill into its neighbour's
    // digits.
    write(CHALLENGE_ROW, phrase("MINIGAMES"), records.sun * 10000 + records.moon * 100 + records.stars);
    std::ignore = file.save();
}

// Tells whether the result is the new best.
bool raise(int& best, int result) {
    // Equalling the record is not beating it.
    if (result <= best) return false;
    best = result;
    return true;
}

template <class ChallengeRoom>
void raiseChallenge(int& best, int result) {
    if (!raise(best, result)) return;
    for (ChallengeRoom& controller : all<ChallengeRoom>()) controller.highscore = true;
}

// Any win is counted, but a time is entered only without a shortcut, and only if it is the first
// or a faster one. Times are cut to whole seconds: 125900 becomes 125.
void recordWin(Records& records) {
    ++records.wins;
    const int seconds = global.time / 1000;
    if (global.usedShortcut || (records.time != 0 && seconds >= records.time)) return;
    records.time = seconds;
    global.newTime = true;
}

}  // namespace

bool Records::isBlank() const {
    // The tunnel rows count too, so a nonzero amount there is enough to make the table not blank.
    return std::ranges::all_of(ROWS, [&](const Row& row) { return this->*row.value == 0; });
}

Records readRecords() {
    const IniFile file(RECORDS_FILE);
    Records records;
    for (int number = 1; const Row& row : ROWS) records.*row.value = readRow(file, number++);
    const int challenges = readRow(file, CHALLENGE_ROW);
    // Undoes the packing: 420799 gives 42, then 4207 % 100 = 7, then 99.
    records.sun = challenges / 10000;
    records.moon = challenges / 100 % 100;
    records.stars = challenges % 100;
    return records;
}

void scrUpdateHighscores(RunEnd end) {
    bankCollectedMoney();  // or the record would fall short of the score shown
    // The money has been banked even when the run is not to be scored.
    if (!global.keepScore) return;

    Records records = readRecords();
    // The |= keeps a mark from an earlier merge, which a second merge with the same result would
    // otherwise clear.
    global.newMoney |= raise(records.money, global.money);
    global.newKills |= raise(records.kills, global.kills);
    global.newSaves |= raise(records.saves, global.damsels);
    if (end != RunEnd::Challenge) ++records.plays;
    if (end == RunEnd::Death) ++records.deaths;
    if (end == RunEnd::Win) recordWin(records);
    raiseChallenge<oSunRoom>(records.sun, global.mini1);
    raiseChallenge<oMoonRoom>(records.moon, global.mini2);
    raiseChallenge<oStarsRoom>(records.stars, global.mini3);
    writeRecords(records);
}

void scrResetHighscores() {
    // These go into the global state because writeRecords takes them from there, not from the
    // empty Records below.
    global.tunnel1 = global.tunnel1Max + 1;
    global.tunnel2 = global.tunnel2Max + 1;
    global.mini1 = global.mini2 = global.mini3 = 0;  // or the next death would enter them again
    writeRecords({}, Labels::LeftAlone);
}

// Only the merging of a run labels the rows.
void saveShortcutProgress() {
    // Reading first carries the other rows over unchanged.
    writeRecords(readRecords(), Labels::LeftAlone);
}

}  // namespace umberlok
