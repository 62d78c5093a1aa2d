#pragma once

#include <vector>

#include "engine/sound.h"

namespace umberlok {

// What the platform's mixer is to do. PauseAll holds only what is playing then: later plays are heard.
struct SoundCommand {
    enum Action { Play, Loop, Stop, SetVolume, PauseAll, ResumeAll, StopAll };

    Action action = Play;
    Sound sound;
    double volume = 1;  // of Play, Loop and SetVolume: from 0 to 1
};

// What is playing, as the game sees it. It goes by each sound's length in frames, so the game runs the same with any
// device or with none. Music has a channel of its own, which no effect can take.
class Audio {
public:
    void play(Sound sound) { start(sound, SoundCommand::Play); }
    void loop(Sound sound) { start(sound, SoundCommand::Loop); }
    void stop(Sound sound);
    void setVolume(Sound sound, double volume);  // for running and later plays
    double volume(Sound sound) const;
    bool isPlaying(Sound sound) const;  // also while paused

    void pauseAll();
    void resumeAll();
    void stopAll();

    void advance();  // once a frame
    const std::vector<SoundCommand>& commands() const { return commands_; }
    void clearCommands() { commands_.clear(); }

private:
    struct Voice {
        Sound sound;
        int framesLeft = 0;
        bool looping = false;
        bool paused = false;
    };

    void start(Sound sound, SoundCommand::Action action);

    std::vector<Voice> voices_;
    std::vector<double> volumes_ = std::vector<double>(allSounds().size(), 1);
    std::vector<SoundCommand> commands_;
};

Audio& audio();

}  // namespace umberlok
