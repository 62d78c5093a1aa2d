/*
 * Keeps a list of playing voices, counted in frames, and a queue of commands for the platform's
 * mixer. Most calls change both, but isPlaying() looks only at the voices, and advance() drops
 * finished ones without a command. The queue grows until clearCommands() empties it.
 */
#include "engine/audio.h"

#include <algorithm>

namespace umberlok {

// A missing sound is heard as silence.
void Audio::start(Sound sound, SoundCommand::Action action) {
    if (!sound) return;
    // The old music gets no Stop command, so the mixer must replace it when the new music starts.
    // Effects may overlap, even with themselves.
    if (sound->isMusic) std::erase_if(voices_, [](const Voice& voice) { return voice.sound->isMusic; });
    voices_.push_back({sound, sound->frames, action == SoundCommand::Loop});
    commands_.push_back({action, sound, volume(sound)});
}

void Audio::stop(Sound sound) {
    if (std::erase_if(voices_, [&](const Voice& voice) { return voice.sound == sound; }) > 0) {
        commands_.push_back({SoundCommand::Stop, sound});
    }
}

void Audio::setVolume(Sound sound, double volume) {
    if (!sound) return;
    volumes_[sound->number] = std::clamp(volume, 0.0, 1.0);
    // The volume is kept even for a silent sound, as start() sends it along with the next play.
    if (isPlaying(sound)) commands_.push_back({SoundCommand::SetVolume, sound, volumes_[sound->number]});
}

double Audio::volume(Sound sound) const {
    return sound ? volumes_[sound->number] : 0;
}

bool Audio::isPlaying(Sound sound) const {
    return std::ranges::find(voices_, sound, &Voice::sound) != voices_.end();
}

void Audio::pauseAll() {
    for (Voice& voice : voices_) voice.paused = true;
    commands_.push_back({SoundCommand::PauseAll});
}

void Audio::resumeAll() {
    for (Voice& voice : voices_) voice.paused = false;
    commands_.push_back({SoundCommand::ResumeAll});
}

void Audio::stopAll() {
    voices_.clear();
    commands_.push_back({SoundCommand::StopAll});
}

void Audio::advance() {
    for (Voice& voice : voices_) {
        // A sound of 2 frames is gone after the second call. Paused and looping voices keep their
        // count.
        if (!voice.looping && !voice.paused) --voice.framesLeft;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.framesLeft <= 0; });
}

}  // namespace umberlok
