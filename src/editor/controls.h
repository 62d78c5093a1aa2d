#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/instance.h"

// What the editor and the list of levels are worked with.

namespace umberlok {

// Answers to the left mouse button coming up over it, unless it is hidden.
class Clickable : public Instance {
public:
    void onMouse(const MouseEvent& event) override;

    std::function<void()> onClick;
};

// Goes down under the mouse. Sliding off it takes the press back.
class Button : public Clickable {
public:
    void onMouse(const MouseEvent& event) override;
    void draw() override;

protected:
    virtual Picture pressedPicture() const = 0;

private:
    bool pressed_ = false;
};

template <class Kind>
Kind& addClickable(Point at, std::function<void()>&& onClick) {
    Kind& control = spawn<Kind>(at);
    control.onClick = std::move(onClick);
    return control;
}

// Lets a key add its character to a text or rub out the last. Pass the raw code: the mapped one reads Y as Z.
void typeKey(std::string& text, int rawCode);

// A label and the text being typed after it, with a blinking caret. A text too long for the width shows its end.
void drawTyping(const std::string& label, std::string_view text, double x, double y, int width);

// As much of the start of a text as fits a width in the small font.
std::string cutToWidth(std::string_view text, int width);

void leaveForTitle();

}  // namespace umberlok
