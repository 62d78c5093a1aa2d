#pragma once

#include "frontend/scenes/cutscene.h"
#include "frontend/scenes/desert.h"

namespace umberlok {

// The ride across the desert, under six pages of credits.
class Credits : public Cutscene {
public:
    enum Alarm { CAMEL_ENTERS, MORE_SCENERY, NEXT_PAGE, HIDE_PAGE };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
    void draw() override;

protected:
    virtual void bringTravellers();
    virtual void finish() = 0;  // the screen has faded to black

    Ref<Traveller> hindmost;

private:
    void setOut();
    void addScenery();
    void turnPage();

    int pagesTurned = 0;
    bool pageShown = false;
    bool scrollStart = false;
    bool fadeIn = true;
    bool fadeOut = false;
    Fade fade{Fade::Black};
};

// By night, for a player who has climbed out of the title room. It ends the program.
class oCredits1 : public Credits {
private:
    void finish() override;
};

// By day and with the treasure, after a win, which it records.
class oCredits2 : public Credits {
private:
    void bringTravellers() override;
    void finish() override;
};

}  // namespace umberlok
