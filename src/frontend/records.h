#pragma once

namespace umberlok {

enum class RunEnd { Death, Win, Challenge };

struct Records {
    int money = 0;
    int time = 0;
    int kills = 0;
    int saves = 0;
    int plays = 0;
    int wins = 0;
    int deaths = 0;
    int tunnel1 = 0;
    int tunnel2 = 0;
    int sun = 0;
    int moon = 0;
    int stars = 0;
};

Records readRecords();
void scrUpdateHighscores(RunEnd end);
void scrResetHighscores();
void saveShortcutProgress();

}  // namespace umberlok
