#pragma once

#include "engine/sound.h"

namespace umberlok {

// Effects play whether the music is on or not.
void playSound(Sound sound);
bool SS_IsSoundPlaying(Sound sound);
void SS_StopSound(Sound sound);

// From 0 to 10000, for what is playing and for later plays.
void SS_SetSoundVol(Sound sound, double value);

// The same by a step of the options, from 0 to 18. Even step 0 can be heard.
void setVolumeStep(Sound sound, int step);
void applyVolumes();  // to every track and effect

// Loops a track, unless the music is off or the track is playing already.
void playMusic(Sound track);

void startMusic();  // the track of the level or challenge being played
void stopAllMusic();
void toggleMusic();

}  // namespace umberlok
