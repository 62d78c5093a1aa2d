#pragma once

// The records and the progress on the shortcuts, kept in umberlok.ini.

namespace umberlok {

enum class RunEnd { Death, Win, Challenge };

struct Records {
    // Nothing at all is stored of any run: the game has never been started here.
    bool isBlank() const;

    int money = 0;
    int time = 0;  // seconds of the fastest win without a shortcut; 0 is none yet
    int kills = 0;
    int saves = 0;
    int plays = 0;
    int wins = 0;
    int deaths = 0;
    int tunnel1 = 0;
    int tunnel2 = 0;

    // The best score in each challenge.
    int sun = 0;
    int moon = 0;
    int stars = 0;
};

Records readRecords();

// Banks the money still being counted, then merges the run into the records and marks those that it beat.
void scrUpdateHighscores(RunEnd end);

// Forgets every record, and the shortcuts too. The running game's challenge results go as well, so that no stale one
// enters the fresh table. The labels in the file stay as they are.
void scrResetHighscores();

// Stores what is owed to the tunnel man at once, without waiting for the run to end. The labels stay as they are.
void saveShortcutProgress();

}  // namespace umberlok
