/*
 * Carries sound commands out through SDL_mixer, which has one music stream and a set of channels
 * for effects. An effect is unpacked into a chunk on first use and kept, while music is loaded
 * anew each time it is started, with its sound remembered in track_. Unless the device was opened,
 * commands are dropped before they reach the library.
 */
#include "platform/mixer.h"

#include <cmath>

namespace umberlok {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;  // under one frame of delay
constexpr int CHANNEL_COUNT = 32;
constexpr int ALL_CHANNELS = -1;
// SDL_mixer counts the repeats after the first playing, so 0 plays an effect once.
constexpr int ONCE = 0;
constexpr int FOR_EVER = -1;

// When every channel is busy, the oldest of those that are not looping gives way.
enum Group { PASSING, LOOPING };

}  // namespace

Mixer::Mixer() : chunks_(allSounds().size()) {
    open_ = audio_.running() && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (open_) Mix_AllocateChannels(CHANNEL_COUNT);
}

// The music and chunks are freed here by hand, since the members' own destructors run only after
// this body, when the device would already be closed.
Mixer::~Mixer() {
    music_.reset();
    chunks_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::run(std::span<const SoundCommand> commands) {
    if (!open_) return;
    for (const SoundCommand& command : commands) run(command);
}

void Mixer::run(const SoundCommand& command) {
    switch (command.action) {
        case SoundCommand::Play:
        case SoundCommand::Loop:
            // The track has to be set before the volume, because setVolume() reaches the music
            // stream only for the sound in track_.
            if (command.sound->isMusic) {
                music_.reset(Mix_LoadMUSType_RW(streamOf(command.sound->data), MUS_OGG, /*freesrc=*/1));
                track_ = command.sound;
            }
            setVolume(command.sound, command.volume);
            start(command.sound, command.action == SoundCommand::Loop ? FOR_EVER : ONCE);
            break;
        case SoundCommand::Stop: stop(command.sound); break;
        case SoundCommand::SetVolume: setVolume(command.sound, command.volume); break;
        case SoundCommand::PauseAll:
            Mix_Pause(ALL_CHANNELS);
            Mix_PauseMusic();
            break;
        case SoundCommand::ResumeAll:
            Mix_Resume(ALL_CHANNELS);
            Mix_ResumeMusic();
            break;
        case SoundCommand::StopAll:
            Mix_HaltChannel(ALL_CHANNELS);
            Mix_HaltMusic();
            break;
    }
}

void Mixer::start(Sound sound, int repeats) {
    if (sound->isMusic) {
        Mix_PlayMusic(music_.get(), repeats);
        return;
    }
    int channel = Mix_GroupAvailable(ALL_CHANNELS);
    // Only with all channels busy; if every one of them is looping there is none to take, and the
    // new effect is dropped.
    if (channel < 0) channel = Mix_GroupOldest(PASSING);
    if (channel < 0) return;
    // The group is set anew at each start, since a channel may have held the other kind of sound
    // before.
    Mix_GroupChannel(channel, repeats == FOR_EVER ? LOOPING : PASSING);
    Mix_PlayChannel(channel, chunkOf(sound), repeats);
}

void Mixer::stop(Sound sound) {
    if (sound == track_) Mix_HaltMusic();
    if (sound->isMusic) return;
    // The same effect may be sounding on several channels at once, so all are searched.
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
        if (Mix_GetChunk(channel) == chunkOf(sound)) Mix_HaltChannel(channel);
    }
}

void Mixer::setVolume(Sound sound, double volume) {
    // A volume of 0.5 becomes level 64 of 128. For an effect it belongs to the chunk, so it
    // changes every channel that plays it, and later playings too.
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (sound == track_) Mix_VolumeMusic(level);
    if (!sound->isMusic) Mix_VolumeChunk(chunkOf(sound), level);
}

Mix_Chunk* Mixer::chunkOf(Sound effect) {
    auto& chunk = chunks_[effect->number];
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(streamOf(effect->data), /*freesrc=*/1));
    return chunk.get();
}

}  // namespace umberlok
