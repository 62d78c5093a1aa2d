/*
 * Plays a written script as input, one record per frame. Each line becomes a Step: a number of
 * frames and what is held during them. next() counts the current step down, and when it has run
 * out, begin compares the following step with it and records only the presses and releases. Once
 * the script is over, next() goes on with steps in which nothing is held.
 */
#include "lab/key_script.h"

#include <map>
#include <span>
#include <sstream>

#include "engine/text.h"

namespace umberlok::lab {
namespace {

// clang-format off
const std::map<std::string, int> KEYS{
    {"left", Key::Left},     {"right", Key::Right},   {"up", Key::Up},         {"down", Key::Down},
    {"enter", Key::Enter},   {"escape", Key::Escape}, {"space", Key::Space},   {"backspace", Key::Backspace},
    {"shift", Key::Shift},   {"ctrl", Key::Control},  {"alt", Key::Alt},       {"tab", Key::Tab},
    {"insert", Key::Insert}, {"delete", Key::Delete}, {"home", Key::Home},     {"end", Key::End},
    {"pageup", Key::PageUp}, {"pagedown", Key::PageDown},
};
const std::map<std::string, int> PAD_BUTTONS{
    {"pad-a", Pad::A},             {"pad-b", Pad::B},              {"pad-x", Pad::X},            {"pad-y", Pad::Y},
    {"pad-lb", Pad::LeftShoulder}, {"pad-rb", Pad::RightShoulder}, {"pad-lt", Pad::LeftTrigger}, {"pad-rt", Pad::RightTrigger},
    {"pad-left", Pad::Left},       {"pad-right", Pad::Right},      {"pad-up", Pad::Up},          {"pad-down", Pad::Down},
    {"pad-back", Pad::Back},       {"pad-start", Pad::Start},
};
const std::map<std::string, MouseButton> MOUSE_BUTTONS{
    {"mouse-left", MouseButton::Left}, {"mouse-right", MouseButton::Right}, {"mouse-middle", MouseButton::Middle},
};
// clang-format on

// 0 when the word names no key.
int keyNamed(const std::string& word) {
    if (const auto named = KEYS.find(word); named != KEYS.end()) return named->second;
    // Letters have the codes of their capitals, so c gives 'C'. KeyScript lowers the case of a
    // word before it gets here.
    if (word.size() == 1 && word[0] >= 'a' && word[0] <= 'z') return 'A' + word[0] - 'a';
    if (word.size() == 1 && word[0] >= '0' && word[0] <= '9') return word[0];
    for (int number = 1; number <= 12; ++number) {
        // This counts on the function keys having consecutive codes: f5 is F1 + 4.
        if (word == 'f' + std::to_string(number)) return Key::F1 + number - 1;
    }
    // Other keys can be given by their code: key65 is the same as a.
    return word.starts_with("key") ? parseInteger(word.substr(3)) : 0;
}

bool readPoint(const std::string& word, Point& point) {
    std::istringstream stream(word);
    char at = 0;
    char comma = 0;
    // The check for the end refuses anything after the second number, as in @10,20x.
    return stream >> at >> point.x >> comma >> point.y && at == '@' && comma == ',' && stream.eof();
}

template <class Code, class Change>
void noteChanges(const std::set<Code>& before, const std::set<Code>& after, std::vector<Change>& changes) {
    // Releases are noted before presses. From {left, space} to {left, up}, space is released and
    // up pressed, while left, still held, is not mentioned.
    for (const Code code : before) {
        if (!after.contains(code)) changes.push_back({code, false});
    }
    for (const Code code : after) {
        if (!before.contains(code)) changes.push_back({code, true});
    }
}

}  // namespace

bool KeyScript::Step::add(const std::string& word) {
    if (const int key = keyNamed(word)) {
        keys.insert(key);
    } else if (MOUSE_BUTTONS.contains(word)) {
        mouseButtons.insert(MOUSE_BUTTONS.at(word));
    } else if (PAD_BUTTONS.contains(word)) {
        // Naming a button is enough to connect the pad; the word pad connects it with nothing
        // pressed.
        pad.connected = true;
        pad[PAD_BUTTONS.at(word)] = 1;
    } else if (word == "pad") {
        pad.connected = true;
    } else if (word == "wheel-up" || word == "wheel-down") {
        wheel = word == "wheel-up" ? 1 : -1;
    } else {
        // A word of no other kind has to be a point such as @10,20, or the line is refused.
        return readPoint(word, mouse);
    }
    return true;
}

KeyScript::KeyScript(const std::vector<assets::SourceLine>& lines) {
    for (const assets::SourceLine& line : lines) {
        Step step{parseInteger(line.words.front())};
        // next() looks for exactly 0 after counting down, so a step of 0 frames would slip to -1
        // and not end.
        if (step.frames < 1) line.fail("a line starts with a number of frames");
        if (!steps_.empty()) {
            // The mouse stays where it was and the pad stays connected, but keys and buttons must
            // be named again on each line to remain held.
            step.mouse = steps_.back().mouse;
            step.pad.connected = steps_.back().pad.connected;
        }
        for (const std::string& word : std::span(line.words).subspan(1)) {
            if (!step.add(toLower(word))) line.fail("unknown key '" + word + "'");
        }
        steps_.push_back(step);
    }
}

KeyScript KeyScript::parse(const std::string& text) {
    return KeyScript(assets::parseSource(text, "keys"));
}

KeyScript KeyScript::read(const std::filesystem::path& file) {
    return KeyScript(assets::readSource(file));
}

int KeyScript::frames() const {
    int total = 0;
    for (const Step& step : steps_) total += step.frames;
    return total;
}

const InputRecord& KeyScript::next() {
    // The same record is used for every frame, so the last frame's changes must go first, and the
    // reference returned shows new contents after the next call.
    record_.clearChanges();
    if (current_.frames == 0) {
        // A step of 2 frames begins in one call, only counts down in the second, and gives way to
        // the next step in the third. After the last step the keys are let go, but the mouse and
        // the pad's connection stay.
        begin(nextStep_ < steps_.size() ? steps_[nextStep_++]
                                        : Step{.frames = 1, .pad = {current_.pad.connected}, .mouse = current_.mouse});
    }
    --current_.frames;
    return record_;
}

void KeyScript::begin(const Step& step) {
    noteChanges(current_.keys, step.keys, record_.keys);
    noteChanges(current_.mouseButtons, step.mouseButtons, record_.mouseButtons);
    record_.pads.front() = step.pad;
    record_.mouse = step.mouse;
    record_.wheel = step.wheel;
    // This comes last, because the comparisons above need the old step. It is a copy, so counting
    // it down leaves steps_ as it was.
    current_ = step;
}

}  // namespace umberlok::lab
