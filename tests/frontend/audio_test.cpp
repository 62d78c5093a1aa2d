/*
 * Checks which track an area gets and when it starts, by entering a room that is otherwise bare,
 * calling startMusic and asking the audio engine what is playing. The engine's commands of the
 * last frame tell a track that plays on from one that was started twice.
 */
#include "frontend/audio.h"

#include <gmock/gmock.h>

#include "core/game.h"
#include "engine/audio.h"
#include "support/scene.h"

namespace umberlok {
namespace {

void enterBare(Game& game, RoomId id) {
    game.session.enterRoom(Room{.name = std::string(id.name), .placements = {{&kindOf<oGame>()}}});
}

// Since the last frame.
int timesLooped(Sound track) {
    return static_cast<int>(std::ranges::count_if(audio().commands(), [&](const SoundCommand& command) {
        return command.action == SoundCommand::Loop && command.sound == track;
    }));
}

TEST(Music, PlaysTheAreasTrackOnceAndSetsItsVolumeEveryTime) {
    Game game;
    global.levelType = LEVEL_ICE;
    enterBare(game, rLevel2);
    // A setting of 15 out of 18 gives (2000 + 6666.7) / 10000, about 0.867. A setting of 0 still
    // gives 0.2, the figure expected for musIce below.
    EXPECT_DOUBLE_EQ(audio().volume(sndJump), (2000 + 8000 * 15 / 18.0) / 10000);
    startMusic();
    global.musicVol = 0;
    startMusic();
    EXPECT_TRUE(SS_IsSoundPlaying(musIce));
    EXPECT_EQ(timesLooped(musIce), 1);
    EXPECT_DOUBLE_EQ(audio().volume(musIce), 0.2);

    // With music off neither call may start a track, while sound effects still play. Switching it
    // on again must bring musIce back without another startMusic.
    toggleMusic();
    startMusic();
    playMusic(musCave);
    playSound(sndJump);
    EXPECT_FALSE(SS_IsSoundPlaying(musIce) || SS_IsSoundPlaying(musCave));
    EXPECT_TRUE(SS_IsSoundPlaying(sndJump));
    toggleMusic();
    EXPECT_TRUE(SS_IsSoundPlaying(musIce));
}

TEST(Music, TheBossTrackWaitsForTheFightAndOpensEachChallenge) {
    const struct {
        RoomId room;
        bool playerActive;
        bool boss;
    } cases[]{{rOlmec, false, false}, {rOlmec, true, true}, {rMoon, true, true}, {rHighscores, true, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.room.name);
        Game game;
        stopAllMusic();
        enterBare(game, each.room);
        // In rOlmec this flag alone decides between silence and the boss track, so it is set
        // before startMusic looks.
        spawn<oPlayer1>(40, 40).active = each.playerActive;
        startMusic();
        EXPECT_EQ(SS_IsSoundPlaying(musBoss), each.boss);
    }
}

}  // namespace
}  // namespace umberlok
