/*
 * Encodes and decodes sound without touching the disk. libsndfile works on a string through
 * callbacks that keep a place in it, as a file would. A writer must be closed before its bytes are
 * taken, because closing it completes the file; Ogg streams then have their serial numbers
 * cleared.
 */
#include "assets/sounds/codec.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <ogg/ogg.h>
#include <sndfile.hh>

namespace umberlok::assets {
namespace {

constexpr double VORBIS_QUALITY = 0.3;

// Lets libsndfile read and write a string.
struct MemoryFile {
    std::string bytes;
    sf_count_t place = 0;

    // The handle keeps a pointer to this object, which must therefore outlive it and not be moved.
    // When reading, the format stays 0 and libsndfile finds it out from the bytes.
    SndfileHandle open(int mode, int format = 0, int channels = 0) {
        static SF_VIRTUAL_IO io{size, seek, read, write, tell};
        SndfileHandle handle(io, this, mode, format, channels, SAMPLE_RATE);
        if (handle.error() != 0) throw std::runtime_error(std::string("libsndfile: ") + handle.strError());
        return handle;
    }

private:
    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t size(void* file) { return std::ssize(of(file).bytes); }
    static sf_count_t tell(void* file) { return of(file).place; }

    static sf_count_t seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(file) : size(file);
        // Keeping the place within the string matters to the read and write below, since copy and
        // replace throw if they start past its end.
        return of(file).place = std::clamp<sf_count_t>(origin + offset, 0, size(file));
    }

    static sf_count_t read(void* to, sf_count_t count, void* file) {
        const sf_count_t copied = of(file).bytes.copy(static_cast<char*>(to), count, tell(file));
        of(file).place += copied;
        return copied;
    }

    static sf_count_t write(const void* from, sf_count_t count, void* file) {
        // Overwrites what is there and lengthens the string as needed: 4 bytes written at place 8
        // of 10 make it 12 long. libsndfile goes back to correct a WAV header once the length is
        // known.
        of(file).bytes.replace(tell(file), count, static_cast<const char*>(from), count);
        of(file).place += count;
        return count;
    }
};

// libsndfile gives each Ogg stream a random serial number, which would make every build differ.
void clearSerialNumbers(std::string& stream) {
    constexpr int SERIAL_NUMBER = 14;
    constexpr int SEGMENT_COUNT = 26;
    constexpr int SEGMENT_SIZES = 27;
    for (std::size_t start = 0; start < stream.size();) {
        auto* header = reinterpret_cast<unsigned char*>(&stream[start]);
        // The header ends with a table of segment sizes, which add up to the length of the body.
        // Two segments of 255 and 45 make a header of 29 bytes and a body of 300.
        auto* body = header + SEGMENT_SIZES + header[SEGMENT_COUNT];
        ogg_page page{header, body - header, body, std::accumulate(header + SEGMENT_SIZES, body, 0L)};
        std::fill_n(header + SERIAL_NUMBER, 4, 0);
        // The checksum covers the serial number, so it has to be set after the change.
        ogg_page_checksum_set(&page);
        start += page.header_len + page.body_len;
    }
}

}  // namespace

std::string encodeWav(const Samples& sound) {
    MemoryFile file;
    file.open(SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1).write(sound.data(), std::ssize(sound));
    return file.bytes;
}

std::string encodeVorbis(const Stereo& sound) {
    constexpr std::size_t BATCH = 4096;  // the encoder copies what it is given onto the stack
    MemoryFile file;
    {
        auto handle = file.open(SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2);
        double quality = VORBIS_QUALITY;
        handle.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
        for (std::size_t start = 0; start < sound.left.size(); start += BATCH) {
            Samples batch;
            for (std::size_t i = start; i < std::min(start + BATCH, sound.left.size()); ++i) {
                // The channels are interleaved, and the right one must be at least as long as the
                // left.
                batch.insert(batch.end(), {sound.left[i], sound.right[i]});
            }
            handle.write(batch.data(), std::ssize(batch));
        }
    }
    clearSerialNumbers(file.bytes);
    return file.bytes;
}

std::vector<Samples> decode(std::string_view bytes) {
    MemoryFile file{std::string(bytes)};
    auto handle = file.open(SFM_READ);
    Samples woven(handle.frames() * handle.channels());
    // Drops the end if fewer samples could be read than the file announced.
    woven.resize(handle.read(woven.data(), std::ssize(woven)));
    std::vector<Samples> channels(handle.channels());
    for (std::size_t i = 0; i < woven.size(); ++i) channels[i % channels.size()].push_back(woven[i]);
    return channels;
}

}  // namespace umberlok::assets
