#pragma once

#include <span>
#include <string>

#include "core/global.h"

namespace umberlok {

// Asks for one binding after another, and then returns to the title.
class Rebinding : public Instance {
public:
    struct Question {
        std::string_view name;
        int Bindings::*binding;
    };

    void roomEnd() override;

protected:
    explicit Rebinding(std::span<const Question> questions) : questions_(questions) {}

    bool isDone() const { return status >= questions_.size(); }
    int& binding() const { return global.*questions_[status].binding; }
    void askNext();
    void drawQuestion(std::string_view prompt, const std::string& currentLabel) const;

private:
    std::span<const Question> questions_;
    std::size_t status = 0;  // which is being asked
};

class oKeyConfig : public Rebinding {
public:
    oKeyConfig();

    void step() override;
    void draw() override;
    void roomEnd() override;
};

class oJoyConfig : public Rebinding {
public:
    oJoyConfig();

    void step() override;
    void draw() override;
    void roomEnd() override;

private:
    bool joy = true;  // a button is down: at first, the one that opened the room
};

// The first held button of the pad that can be bound, or 0. The d-pad cannot be.
int checkJoyButton();

}  // namespace umberlok
