#pragma once

#include "engine/sound.h"

namespace umberlok {

void playSound(Sound sound);
bool SS_IsSoundPlaying(Sound sound);
void SS_StopSound(Sound sound);
void SS_SetSoundVol(Sound sound, double value);
void playMusic(Sound track);
void startMusic();
void stopAllMusic();
void toggleMusic();
void applyVolumes();

}  // namespace umberlok
