/*
 * Checks the sound tools from source text to encoded bytes, and then the sounds that the game
 * ships. Faulty sources must be refused with the right line and reason, and a sound score must
 * become the expected notes. Synthesised waves and loops are measured by frequency and level,
 * since their samples have no simple expected values. The shipped sounds are decoded again and
 * compared with their catalogue entries and with each other.
 */
#include <algorithm>
#include <array>
#include <complex>
#include <numeric>

#include <gtest/gtest.h>

#include "assets/sounds/catalogue.h"
#include "assets/sounds/codec.h"
#include "assets/sounds/effect.h"
#include "assets/sounds/mixdown.h"
#include "assets/sounds/synth.h"
#include "sounds.h"

namespace umberlok::assets {
namespace {

// The source is what follows the preamble, and the complaint is how the error message must begin.
struct Fault {
    std::string source;
    std::string complaint;
};

void expectComplaints(const std::vector<Fault>& faults, const std::string& preamble, auto compile) {
    for (const auto& [source, complaint] : faults) {
        try {
            // Lines are counted from the start of the preamble, so the expected numbers shift if
            // it gains or loses a line.
            compile(parseSource(preamble + source, "f"));
            ADD_FAILURE() << "accepted: " << source;
        } catch (const SourceError& error) {
            // Only as much of the message is compared as the complaint gives, so a complaint may
            // stop before the details.
            EXPECT_EQ(std::string(error.what()).substr(0, complaint.size()), complaint);
        }
    }
}

Song songOf(const std::string& text) {
    return parseSong(parseSource(text, "f"));
}

// The amplitude of one frequency in a sound.
double amplitudeAt(const Samples& sound, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The window fades the ends to zero, so that a strong tone spills less into the
        // frequencies around it. Its mean is 1, which keeps the scale.
        const double window = 1 - std::cos(TAU * i / sound.size());
        sum += window * sound[i] * std::polar(1.0, TAU * hertz * i / SAMPLE_RATE);
    }
    // A real tone splits evenly between a positive and a negative frequency, hence the 2: an
    // amplitude of 0.5 averages 0.25 here and comes out as 0.5. The sound must not be empty, or
    // this divides by zero.
    return 2 * std::abs(sum) / sound.size();
}

double secondsOf(Sound sound) {
    // Lengths are kept in game frames, 30 to the second.
    return sound->frames / 30.0;
}

TEST(Dripstone, SaysWhereARecipeIsWrong) {
    const std::vector<Fault> faults = {
        {"kazoo pitch=200", "f:2: unknown wave 'kazoo'"},
        {"noise decay=1 shine=2", "f:2: unknown setting 'shine'"},
        {"sine decay=1 pitch=200>0", "f:2: '0' is not a number from 10"},
        {"sine decay=1", "f:2: the layer needs a pitch"},
        {"noise", "f:2: the layer needs a length"},
        {"", "f:1: sndA is silent"},
        {"noise decay=1\neffect sndB level=0\nnoise decay=1", "f:3: sndB would clip"},
        {"noise decay=1\neffect sndA", "f:3: 'sndA' is defined twice"},
        {"effect snd-b", "f:2: the name must be 'snd'"},
    };
    // Naming, parsing and rendering run in turn, so a complaint from any of them counts.
    expectComplaints(faults, "effect sndA\n", [](const auto& lines) {
        Catalogue().addNames(lines);
        for (const auto& effect : parseEffects(lines)) render(effect);
    });
}

TEST(Dripstone, SaysWhereAScoreIsWrong) {
    const std::vector<Fault> faults = {
        {"notes p C4:4\nC4:2 D4 E4", "f:5: bar 2 has 6 steps, not 4"},
        {"hits p x... | x..", "f:4: bar 2 has 3 steps, not 4"},
        {"notes p H4:4", "f:4: unknown note 'H4'"},
        {"notes p r:2 _", "f:4: '_' follows no note"},
        {"section s\nchords C | Cx", "f:5: unknown chord 'Cx'"},
        {"section s\nharp p", "f:5: unknown pattern 'p'"},
        {"section s\ntuba p", "f:5: unknown instrument 'tuba'"},
        {"notes p 1:4 | 1\nsection s\nchords C | F | G\nharp p\nplay s", "f:7: a part of 8 steps does not go into"},
        {"play s", "f:4: unknown section 's'"},
        {"", "f:1: the track plays nothing"},
    };
    expectComplaints(faults, "track musA bar=4\ninstrument harp\nstring\n", parseSong);
}

TEST(Dripstone, WritesOutAnArrangementOverItsChords) {
    const Song song = songOf(R"(track musA bar=4
        instrument harp from=C3
        notes p 3':2 ~F#4:1 _ | r:2 *
        section a
            chords Am | C G
            harp p
        section b like=a
            harp p -12
        play a b)");
    std::vector<std::array<int, 4>> notes;
    for (const auto& note : song.instruments.at("harp").notes)
        notes.push_back({note.start, note.steps, note.key, note.slide});
    // Each row is start, steps, key and slide. The third of Am an octave up is 72, and F#4 is 66,
    // so its slide is 72 - 66 = 6; the "_" stretches it from 1 step to 2. The "*" falls on step 6,
    // where G has replaced C, and sounds all three notes of that chord. Section b takes over the
    // chords of a and repeats the notes 8 steps later and 12 keys lower.
    const std::vector<std::array<int, 4>> expected = {
        {0, 2, 72, 0}, {2, 2, 66, 6},  {6, 2, 55, 0},  {6, 2, 59, 0},  {6, 2, 50, 0},
        {8, 2, 60, 0}, {10, 2, 54, 6}, {14, 2, 43, 0}, {14, 2, 47, 0}, {14, 2, 38, 0},
    };
    EXPECT_EQ(notes, expected);
}

TEST(Dripstone, PlaysHighNotesInTuneAndWithoutAliasing) {
    constexpr double HERTZ = 2500;
    for (const Wave wave : {Wave::Triangle, Wave::Saw, Wave::Pulse, Wave::Fm, Wave::String}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const Samples sound = synthesise({.wave = wave}, {.hertz = HERTZ, .seconds = 0.1}, 1);
        const double fundamental = amplitudeAt(sound, HERTZ);
        // One per cent is 25 hertz here, about a sixth of a semitone, so even a slightly mistuned
        // note would fail.
        EXPECT_GT(fundamental, 2 * amplitudeAt(sound, HERTZ * 0.99));
        EXPECT_GT(fundamental, 2 * amplitudeAt(sound, HERTZ * 1.01));
        // A harmonic above half the sample rate folds back to the rate less its own frequency.
        // These run from 9 * 2500 = 22500 to 17 * 2500 = 42500 hertz, and what folds back must
        // stay 60 decibels under the note.
        for (int harmonic = 9; harmonic < 18; ++harmonic) {
            EXPECT_LT(amplitudeAt(sound, SAMPLE_RATE - harmonic * HERTZ), fundamental * toGain(-60));
        }
    }
}

TEST(Dripstone, ALoopSoundsLikeItsOwnSecondTimeThrough) {
    // The text continues a header line and ends within the play line, so the caller can put
    // settings before it and further sections after it.
    const std::string score = R"( bar=4 room=0.3
        instrument bell reverb=0.5
            sine decay=0.4
        notes p r:3 A4:1
        section a
            chords A
            bell p
        play a)";
    const Samples loop = render(songOf("track musA" + score)).left;
    const Samples straight = render(songOf("track musA tail=1" + score + " a a")).left;
    // The straight track plays the section three times. Its third pass already carries the echoes
    // of those before it, as a loop that comes round again must.
    const Samples lastTime(straight.begin() + 2 * loop.size(), straight.begin() + 3 * loop.size());
    // The two renderings may differ in overall level, so their peaks are matched first. Mixing in
    // with a negative gain then subtracts, and only a real difference is left.
    const double gain = toGain(peakLevel(loop) - peakLevel(lastTime));
    Samples difference = loop;
    mixInto(difference, lastTime, 0, -gain);
    EXPECT_LT(peakLevel(difference), peakLevel(loop) - 60);
}

TEST(Dripstone, GivesTheSameBytesEveryTime) {
    const Song song = songOf("track musA\ninstrument i\nnoise\nnotes p 1:16\nsection a\nchords C\ni p\nplay a");
    // The song is rendered and encoded twice from scratch, and its noise must come out alike both
    // times. EXPECT_TRUE keeps a failure from printing all the bytes.
    EXPECT_TRUE(encodeVorbis(render(song)) == encodeVorbis(render(song)));
}

TEST(GameSounds, AreCleanAndBalanced) {
    constexpr double CLICK = 0.01;
    std::vector<double> tracks;
    std::vector<double> effects;
    for (const Sound sound : allSounds()) {
        SCOPED_TRACE(sound->name);
        // A sound's number is its index in the list.
        EXPECT_EQ(allSounds()[sound->number], sound);
        const auto channels = decode(sound->data);
        // This has to stop the test, because the channels are taken by index below.
        ASSERT_EQ(channels.size(), sound->isMusic ? 2U : 1U);
        for (const Samples& channel : channels) {
            // A part of a frame counts as a whole one: 1.01 seconds are 30.3 frames and give 31.
            EXPECT_EQ(sound->frames, std::ceil(channel.size() * 30.0 / SAMPLE_RATE));
            EXPECT_LT(peakLevel(channel), CEILING);
            // The mean must be near zero, so that the wave does not sit off centre.
            EXPECT_NEAR(std::accumulate(channel.begin(), channel.end(), 0.0) / channel.size(), 0, 0.001);
            // The end meets the beginning: in silence, or at the seam of a loop.
            EXPECT_NEAR(channel.back(), channel.front(), CLICK);
        }
        if (sound->isMusic) {
            tracks.push_back(sustainedLoudness({channels[0], channels[1]}));
        } else {
            effects.push_back(momentLoudness(channels[0]));
        }
    }
    EXPECT_LT(std::ranges::max(tracks) - std::ranges::min(tracks), 3);
    // Even the loudest track stays below the quietest effect, so no effect is drowned by the
    // music.
    EXPECT_LT(std::ranges::max(tracks), std::ranges::min(effects));
}

TEST(GameSounds, LastAsLongAsTheirScenesNeed) {
    for (const Sound loop : {musTitle, musCave, musLush, musIce, musTemple, musBoss})
        EXPECT_GE(secondsOf(loop), 60) << loop->name;
    // At 30 frames to the second, this allows 7 frames at most.
    for (const Sound repeated : {sndClimb1, sndClimb2, sndJetpack, sndPush})
        EXPECT_LT(secondsOf(repeated), 0.25) << repeated->name;
    // Half a second either way allows 1275 to 1305 frames.
    EXPECT_NEAR(secondsOf(musCredits), 43, 0.5);
}

}  // namespace
}  // namespace umberlok::assets
