#pragma once

#include <set>
#include <vector>

#include "assets/common/source.h"
#include "engine/input.h"

namespace umberlok::lab {

// Input written down as text: each line is a number of frames and what is held during them. See docs/LAB.md.
class KeyScript {
public:
    KeyScript() = default;

    // Both throw an error that names the line at fault.
    static KeyScript parse(const std::string& text);
    static KeyScript read(const std::filesystem::path& file);

    int frames() const;

    // The input of the next frame. After the last line everything is let go.
    const InputRecord& next();

private:
    struct Step {
        int frames = 0;
        std::set<int> keys;
        std::set<MouseButton> mouseButtons;
        PadState pad;
        Point mouse;
        int wheel = 0;

        bool add(const std::string& word);
    };

    explicit KeyScript(const std::vector<assets::SourceLine>& lines);
    void begin(const Step& step);

    std::vector<Step> steps_;
    std::size_t nextStep_ = 0;
    Step current_;
    InputRecord record_;
};

}  // namespace umberlok::lab
