/*
 * Sends batches of commands to a Mixer on SDL's dummy audio driver, or on one that does not exist,
 * and reads the outcome back from SDL_mixer itself. The driver's name has to be set before the
 * Mixer is made.
 */
#include "platform/mixer.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace umberlok {
namespace {

// Sounds of the other kind count as 0 frames. The longest is the least likely to end by itself
// before a test has looked.
Sound longest(bool music) {
    return std::ranges::max(allSounds(), {}, [&](Sound sound) { return sound->isMusic == music ? sound->frames : 0; });
}

void send(Mixer& mixer, std::initializer_list<SoundCommand> commands) {
    mixer.run(commands);
}

TEST(Mixer, APauseHoldsOnlyWhatIsPlayingThen) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    const Sound track = longest(true);
    const Sound effect = longest(false);
    send(mixer, {{SoundCommand::Loop, track, 0.5},
                 {SoundCommand::Loop, effect},
                 {SoundCommand::PauseAll},
                 {SoundCommand::Loop, effect}});
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // Mix_Playing counts paused channels too: here the loop held by the pause and the one started
    // after it.
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Paused(-1), 1);

    send(mixer, {{SoundCommand::Stop, track}, {SoundCommand::Stop, effect}, {SoundCommand::Loop, track}});
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(Mixer, AFloodOfEffectsEvictsNeitherMusicNorLoops) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    const Sound flood = longest(false);
    const Sound loop =
        *std::ranges::find_if(allSounds(), [&](Sound sound) { return !sound->isMusic && sound != flood; });
    send(mixer, {{SoundCommand::Loop, longest(true)}, {SoundCommand::Loop, loop}});
    for (int i = 0; i < 100; ++i) send(mixer, {{SoundCommand::Play, flood}});
    send(mixer, {{SoundCommand::Stop, flood}});
    EXPECT_TRUE(Mix_PlayingMusic());
    // With the flood stopped, the one channel left is the loop's.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(Mixer, WithoutADeviceItIsSilent) {
    SDL_setenv("SDL_AUDIODRIVER", "none-such", 1);
    Mixer mixer;
    send(mixer, {{SoundCommand::Loop, longest(true)}, {SoundCommand::Play, longest(false)}, {SoundCommand::StopAll}});
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace umberlok
