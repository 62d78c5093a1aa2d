#pragma once

#include <string>

#include "engine/instance.h"

namespace umberlok {

struct CustomLevel;

// Builds a custom level in its own room and stays there while it is played. Between runs it shows the list of levels.
class oLoadLevel : public Instance {
public:
    void create() override;

    // Begins a chain of levels, and tells whether there is one of that name.
    bool startRun(const std::string& name);

    std::string music;  // the level's word for its track

private:
    void continueRun();
    void scrLoadLevel(const std::string& name, const CustomLevel& level);
};

// Hands a level to a test run, which starts when the frame ends. Nothing changes if it cannot be written.
[[nodiscard]] bool scrTestLevel(const std::string& name, const CustomLevel& level);

}  // namespace umberlok
