#pragma once

#include "frontend/scenes/cutscene.h"

namespace umberlok {

// Counts out a finished run line by line, adds the bonus, and fades to a last word.
class FinalScore : public Cutscene {
public:
    enum Stage { WAITING, CHEER, HEADING, MONEY, BONUS, TIME, KILLS, SAVES, EPITAPH };
    enum Alarm { CUE, NEXT_STAGE };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
    void draw() override { showFinalScore(); }
    void drawScreen() override;

    void startScore();

    bool fadeOut = false;

protected:
    virtual void cue() = 0;  // the room's opening pause is over
    virtual void moveOn() = 0;

private:
    void nextStage();
    void countMoney();
    void showFinalScore() const;

    Stage drawStatus = WAITING;
    int moneyCount = 0;
    Fade fade{Fade::Clear};
};

// After a win. The player's double and the treasure drop in first, and the credits follow.
class oEnd3 : public FinalScore {
private:
    void cue() override;
    void moveOn() override;
};

// After a chain of custom levels, of which nothing is recorded.
class oEndCustom : public FinalScore {
private:
    void cue() override;
    void moveOn() override;
};

// The board that the score is written on.
class oMenu : public Instance {};

void showScorePanel();

// Blows kisses at the end of a chain of custom levels.
class oWalDamsel : public Instance {
public:
    void create() override { animationSpeed = 0.5; }
    void step() override;
};

}  // namespace umberlok
