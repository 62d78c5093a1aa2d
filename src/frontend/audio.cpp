#include "frontend/audio.h"

#include "core/common.h"

// STUB

namespace umberlok {

void playSound(Sound sound) {
    audio().play(sound);
}

bool SS_IsSoundPlaying(Sound sound) {
    return audio().isPlaying(sound);
}

void SS_StopSound(Sound sound) {
    audio().stop(sound);
}

void SS_SetSoundVol(Sound sound, double value) {
    audio().setVolume(sound, value / 10000);
}

void playMusic(Sound track) {
    if (global.music && !SS_IsSoundPlaying(track)) audio().loop(track);
}

void startMusic() {}

void stopAllMusic() {}

void toggleMusic() {}

void applyVolumes() {}

}  // namespace umberlok
