#pragma once

#include "engine/input.h"
#include "engine/instance.h"
#include "engine/room.h"
#include "engine/sound.h"

// A panel of options, worked with the mouse. No room leads to it, and it saves nothing: players use the pause menu.

namespace umberlok {

// Writes the panel's captions, shows the pointer, and leaves for the title on Escape.
class oOptions : public Instance {
public:
    void create() override;
    void step() override;
    void draw() override;
    void roomEnd() override;
};

// Something on the panel that answers a click.
class Widget : public Instance {
public:
    void onMouse(const MouseEvent& event) override;

protected:
    virtual void press() = 0;
};

// One of a column of four, for the screen's scale. Its height in the panel says which.
class oRadioBox : public Widget {
public:
    void draw() override;

private:
    void press() override;
    int scale() const;
};

class CheckBox : public Widget {
public:
    void draw() override;

protected:
    CheckBox(bool& option, std::string_view caption) : option_(option), caption_(caption) {}

private:
    void press() override;

    bool& option_;
    std::string_view caption_;
};

class oCheckBox : public CheckBox {
public:
    oCheckBox();
};

class oCheckBox2 : public CheckBox {
public:
    oCheckBox2();
};

class oCheckBox3 : public CheckBox {
public:
    oCheckBox3();
};

class oCheckBox4 : public CheckBox {
public:
    oCheckBox4();
};

// Sets a volume, a step for every 8 pixels, and lets it be heard on one sound while it is dragged.
class Slider : public Widget {
public:
    void create() override;
    void step() override;

protected:
    Slider(int& volume, Sound sample) : volume_(volume), sample_(sample) {}

    void press() override { focus = true; }

    bool focus = false;

private:
    int& volume_;
    Sound sample_;
};

// For the music.
class oSlider1 : public Slider {
public:
    oSlider1();
    void step() override;

private:
    void press() override;
};

// For the effects.
class oSlider2 : public Slider {
public:
    enum Alarm { SAMPLE };

    oSlider2();
    void onAlarm(int which) override;

private:
    void press() override;
};

// Leads to a room when it is pressed and let go, unless the pointer has left it meanwhile.
class RoomButton : public Widget {
public:
    void onMouse(const MouseEvent& event) override;

protected:
    RoomButton(RoomId destination, Picture up, Picture down) : destination_(destination), up_(up), down_(down) {}

private:
    void press() override { picture = down_; }

    RoomId destination_;
    Picture up_;
    Picture down_;
};

class oKeyConfigButton : public RoomButton {
public:
    oKeyConfigButton();
};

class oJoyConfigButton : public RoomButton {
public:
    oJoyConfigButton();
};

}  // namespace umberlok
