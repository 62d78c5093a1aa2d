#pragma once

#include <span>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio.h"
#include "platform/sdl.h"

namespace umberlok {

// Carries out the game's sound commands. Without an audio device it does nothing.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    void run(std::span<const SoundCommand> commands);

private:
    void run(const SoundCommand& command);
    void start(Sound sound, int repeats);
    void stop(Sound sound);
    void setVolume(Sound sound, double volume);
    Mix_Chunk* chunkOf(Sound effect);

    Subsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
    std::vector<Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;  // by the sound's number, unpacked on first use
    Owned<Mix_Music, Mix_FreeMusic> music_;
    Sound track_;
};

}  // namespace umberlok
