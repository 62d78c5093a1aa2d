/*
 * Keeps the lifetime counters in a text report that serves both as a page to read and as the saved
 * data. A Report ties the label of a line to the counter it shows. Reading and writing build the
 * same Report, so a number is found by its line and by the width of its label. Reading clears the
 * counters and then fills them through the Report's pointers, while writing prints label and
 * number line by line. Writing needs an earlier read in the same run.
 */
#include "frontend/stats_file.h"

#include <cstdint>
#include <numeric>
#include <span>
#include <tuple>

#include "core/global.h"
#include "engine/files.h"
#include "engine/text.h"

namespace umberlok {
namespace {

constexpr const char* STATS_FILE = "stats.txt";
constexpr std::string_view BANNER_EDGE = "+---------------------------+";
constexpr std::string_view RULE = "------------+------------";

// The rows that the tables of deaths and of kills have in common.
constexpr std::array<std::string_view, KillOf::Olmec> CREATURES{
    "BAT",       "SNAKE", "SPIDER",    "G. SPIDER",  "CAVEMAN", "SKELETON",   "ZOMBIE",
    "VAMPIRE",   "FROG",  "FIRE FROG", "MANTRAP",    "PIRANHA", "MEGAMOUTH",  "YETI",
    "YETI KING", "ALIEN", "UFO",       "ALIEN BOSS", "HAWKMAN", "SHOPKEEPER", "TOMB LORD"};

// One index serves these names and miscDeaths, so both must keep the same order.
constexpr std::array<std::string_view, DeathBy::MISHAP_COUNT> MISHAPS{
    "ROCK",       "EXPLOSION",  "CRUSHED",    "LONG FALL",  "SPIKES", "BOULDER",
    "ARROW TRAP", "SPEAR TRAP", "SMASH TRAP", "CEILING T.", "PIT",    "LAVA"};

// The report, line for line. Numbers are found again by their place alone, so reading and writing share this layout.
class Report {
public:
    // The pointer leads into the Statistics given to the constructor, which must outlive the
    // report.
    struct Line {
        std::string label;
        int* number = nullptr;  // none on a line that is only text
    };

    // The order of these calls is the file format. A line put in or taken out shifts all that
    // follow, and a file saved before would then be read into the wrong counters.
    explicit Report(Statistics& statistics) {
        for (const std::string_view line : {BANNER_EDGE, {"|  UMBERLOK EXTENDED STATS  |"}, BANNER_EDGE}) text(line);
        addCounters(statistics);
        addDeaths(statistics);
        addKills(statistics);
    }

    const std::vector<Line>& lines() const { return lines_; }

private:
    void addCounters(Statistics& statistics) {
        counters({{"CRATES OPENED:", &statistics.totalCrates}, {"CHESTS OPENED:", &statistics.totalChests}});
        counters({{"IDOLS GRABBED:", &statistics.idolsGrabbed}, {"IDOLS CONVERTED:", &statistics.idolsConverted}});
        counters({{"DAMSELS GRABBED:", &statistics.damselsGrabbed},
                  {"KISSES BOUGHT:", &statistics.kissesBought},
                  {"DAMSELS BOUGHT:", &statistics.damselsBought},
                  {"DAMSELS SAVED:", &statistics.damselsSavedTotal},
                  {"DAMSELS KILLED:", &statistics.damselsKilledTotal}});
        counters({{"ITEMS BOUGHT:", &statistics.itemsBought}, {"ITEMS STOLEN:", &statistics.itemsStolen}});
        counters({{"DICE GAMES PLAYED:", &statistics.diceGamesPlayed},
                  {"DICE GAMES WON:", &statistics.diceGamesWon},
                  {"DICE GAMES LOST:", &statistics.diceGamesLost}});
    }

    void addDeaths(Statistics& statistics) {
        table("LEVEL        DEATHS");
        for (int level = 1; int& deaths : statistics.levelDeaths) {
            lines_.push_back({rowLabel(std::to_string(level++)), &deaths});
        }
        // The total is text with no counter behind it, so reading skips it and writing works it
        // out anew.
        total(sum(statistics.levelDeaths));

        table("ENEMY        DEATHS");
        // The same index is used here and in addKills(), so enemyDeaths and enemyKills must both
        // begin in the order of CREATURES. The rows after these are looked up by name.
        for (std::size_t i = 0; i < CREATURES.size(); ++i) row(CREATURES[i], statistics.enemyDeaths[i]);
        row("MAGMA MAN", statistics.enemyDeaths[DeathBy::MagmaMan]);
        row("OLMEC", statistics.enemyDeaths[DeathBy::Olmec]);
        row("GHOST", statistics.enemyDeaths[DeathBy::Ghost]);

        table("MISC         DEATHS");
        for (std::size_t i = 0; i < MISHAPS.size(); ++i) row(MISHAPS[i], statistics.miscDeaths[i]);
    }

    void addKills(Statistics& statistics) {
        table("ENEMY        KILLS");
        for (std::size_t i = 0; i < CREATURES.size(); ++i) {
            row(CREATURES[i], statistics.enemyKills[i]);
            // Monkeys are counted outside enemyKills, so they need a row of their own here and are
            // added to the total separately.
            if (i == KillOf::Frog) row("MONKEY", statistics.totalMonkeyKills);
        }
        row("OLMEC", statistics.enemyKills[KillOf::Olmec]);
        total(sum(statistics.enemyKills) + statistics.totalMonkeyKills);
    }

    void text(std::string_view line) { lines_.push_back({std::string(line)}); }

    void counters(std::initializer_list<Line> group) {
        text("");
        for (const Line& line : group) lines_.push_back({padded(line.label, 20), line.number});
    }

    void table(std::string_view heading) {
        for (const std::string_view line : {{}, heading, RULE}) text(line);
    }

    // What the player has not met yet stays a secret.
    void row(std::string_view name, int& number) { lines_.push_back({rowLabel(number == 0 ? "???" : name), &number}); }

    void total(std::int64_t number) {
        text(RULE);
        text(rowLabel("TOTAL") + std::to_string(number));
    }

    static std::string padded(std::string_view label, std::size_t width) {
        // The label must not be longer than the width, since the subtraction is unsigned and would
        // wrap round to a huge count.
        return std::string(label).append(width - label.size(), ' ');
    }
    static std::string rowLabel(std::string_view name) { return " " + padded(name, 11) + "| "; }
    static std::int64_t sum(std::span<const int> rows) {
        // The 64-bit start value makes accumulate() add in 64 bits, where a sum of ints could
        // overflow.
        return std::accumulate(rows.begin(), rows.end(), std::int64_t{0});
    }

    std::vector<Line> lines_;
};

}  // namespace

void scrReadStats() {
    static_cast<Statistics&>(global) = {};
    // Set before the file is looked for, so that a player who has no file yet can still save one.
    global.statisticsRead = true;

    const Report report(global);
    const auto stored = readLines(STATS_FILE);
    if (!stored) return;
    // A shorter file leaves the counters past its end at zero, and lines beyond the layout are
    // ignored.
    for (std::size_t i = 0; i < std::min(stored->size(), report.lines().size()); ++i) {
        const auto& [label, number] = report.lines()[i];
        const std::string_view line = (*stored)[i];
        // In " BAT        | 12" the label takes 14 characters and "12" is parsed. A line that ends
        // with its label leaves the counter at zero.
        if (number && line.size() > label.size()) *number = storedCount(parseNumber(line.substr(label.size())));
    }
}

void scrWriteStats() {
    if (!global.statisticsRead) return;
    const Report report(global);
    std::string text;
    for (const auto& [label, number] : report.lines()) text += label + (number ? std::to_string(*number) : "") + "\n";
    std::ignore = writeFile(STATS_FILE, text);
}

}  // namespace umberlok
