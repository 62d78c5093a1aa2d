#pragma once

#include "engine/instance.h"

namespace umberlok {

// The digger of the shortcuts, who stops the player between two areas to ask for money. In the title room he is silent.
class oTunnelMan : public Instance {
public:
    enum Talk { WAITING, GREETING, ASKING, THANKING, REFUSED, PAID_OFF, DONE };

    // Brings him into a transition room, if the shortcut that he is digging leads there.
    static void comeIfDigging();

    void step() override;

    void takeTaps();  // of up and down, which change the donation even before he asks for it
    void drawSpeech() const;

    Talk talk = WAITING;
    int donate = 0;

private:
    void answer();
    void settle();
    void takeHeldButtons();
    void changeDonation(int amount);

    int heldWay = 0;  // 1 for up, -1 for down
    int heldFrames = 0;
};

}  // namespace umberlok
