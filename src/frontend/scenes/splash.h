#pragma once

#include "engine/draw_list.h"
#include "engine/instance.h"

namespace umberlok {

// The engine's mark, which shrinks into place while its four cogs fly in.
class oKilnsmithLogo : public Instance {
public:
    enum Alarm { COGS_MEET, LEAVES };

    void create() override;
    void onAlarm(int which) override;
    void step() override;
    void draw() override;

private:
    double flightLeft() const;  // in sixtieths of a second; negative once the cogs have met
    void drawFlyingCogs(Style style) const;

    double sc = 0.25;
};

// The caption and the engine's name, which grow in under the mark.
class oKilnsmithLogoMadeWith : public Instance {
public:
    void create() override;
    void step() override;
    void draw() override;
};

// The dust that spreads behind the mark.
class oKilnsmithLogoPoof : public Instance {
public:
    void create() override;
    void step() override;
};

}  // namespace umberlok
