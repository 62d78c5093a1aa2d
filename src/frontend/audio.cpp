/*
 * Chooses music by the current room and level, and passes playback and volumes on to audio().
 * startMusic() asks roomTrack(), where a custom level's loader comes before the level's type and
 * the challenge rooms, while toggleMusic() goes through onOffMusic(). playMusic() itself stops no
 * other track; stopAllMusic() does that.
 */
#include "frontend/audio.h"

#include "core/common.h"
#include "core/player/player.h"
#include "editor/loader.h"

namespace umberlok {
namespace {

constexpr double FULL_VOLUME = 10000;
constexpr double LOWEST_VOLUME = 2000;
constexpr int HIGHEST_STEP = 18;

// None while the boss's entrance holds the player still.
Sound bossTrack() {
    const oPlayer1* player = thePlayer();
    return player && player->active ? musBoss : Sound{};
}

Sound levelTrack() {
    if (isRoom(rOlmec)) return bossTrack();
    switch (global.levelType) {
        case LEVEL_LUSH: return musLush;
        case LEVEL_ICE: return musIce;
        case LEVEL_TEMPLE: return musTemple;
        default: return musCave;
    }
}

Sound customTrack(std::string_view word) {
    if (word == "LUSH") return musLush;
    if (word == "ICE") return musIce;
    if (word == "TEMPLE") return musTemple;
    // Any word not known above falls to the cave track.
    return word == "BOSS" ? bossTrack() : musCave;
}

Sound roomTrack() {
    if (const auto* loader = first<oLoadLevel>()) return customTrack(loader->music);
    if (isLevel()) return levelTrack();
    return isRoom(rSun) || isRoom(rMoon) || isRoom(rStars) ? musBoss : Sound{};
}

// Unlike startMusic, this knows nothing of custom levels' tracks or of the challenges.
void onOffMusic() {
    if (!global.music) {
        stopAllMusic();
    } else if (isRoom(rTitle)) {
        playMusic(musTitle);
    } else if (const Sound track = levelTrack(); track && isLevel()) {
        playMusic(track);
    }
}

}  // namespace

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
    audio().setVolume(sound, value / FULL_VOLUME);
}

void setVolumeStep(Sound sound, int step) {
    // The constants are doubles, so nothing is lost to integer division: step 0 gives 2000, 9
    // gives 6000 and 18 gives 10000.
    SS_SetSoundVol(sound, LOWEST_VOLUME + (FULL_VOLUME - LOWEST_VOLUME) * step / HIGHEST_STEP);
}

void applyVolumes() {
    for (const Sound sound : allSounds()) setVolumeStep(sound, sound->isMusic ? global.musicVol : global.soundVol);
}

void playMusic(Sound track) {
    if (global.music && !SS_IsSoundPlaying(track)) audio().loop(track);
}

void startMusic() {
    const Sound track = roomTrack();
    // With the music off or no track for the room, whatever is playing is left alone.
    if (!global.music || !track) return;
    playMusic(track);
    // Also runs when the track was playing already, and so replaces a volume set through
    // SS_SetSoundVol() since.
    setVolumeStep(track, global.musicVol);
}

void stopAllMusic() {
    for (const Sound sound : allSounds()) {
        if (sound->isMusic) SS_StopSound(sound);
    }
}

void toggleMusic() {
    global.music = !global.music;
    onOffMusic();
}

}  // namespace umberlok
