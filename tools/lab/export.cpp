/*
 * Writes the game's pictures as PNG strips and its sounds as 16-bit WAV files into one folder,
 * each named after its asset. A sound that cannot be written throws, which ends the export there.
 */
#include <sndfile.hh>

#include "assets/sounds/codec.h"
#include "engine/sound.h"
#include "lab/commands.h"
#include "lab/images.h"

namespace umberlok::lab {
namespace {

void saveWav(Sound sound, const std::filesystem::path& file) {
    const std::vector<assets::Samples> channels = assets::decode(sound->data);
    std::vector<float> interleaved;
    // The library expects the channels' samples in turn: left 0, right 0, left 1, right 1.
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const assets::Samples& channel : channels) interleaved.push_back(channel[i]);
    }
    SndfileHandle wav(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, static_cast<int>(channels.size()),
                      assets::SAMPLE_RATE);
    // Without clipping, a sample beyond full scale would wrap round to the opposite sign.
    wav.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // This counts single samples, not frames: 100 frames of stereo are 200.
    if (wav.write(interleaved.data(), std::ssize(interleaved)) != std::ssize(interleaved)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace

void exportAssets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    PictureStore store;
    for (const Picture picture : allPictures()) {
        savePng(assets::stripOf(framesOf(picture, store)), folder / (std::string(picture->name) + ".png"));
    }
    for (const Sound sound : allSounds()) saveWav(sound, folder / (std::string(sound->name) + ".wav"));
}

}  // namespace umberlok::lab
