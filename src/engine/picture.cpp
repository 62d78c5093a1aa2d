/*
 * Finds built-in pictures by name and makes new ones from PNG strips. A strip is only checked and
 * measured here, not decoded: pngSize takes its size from the header, and loadPicture divides that
 * into frames and keeps the entry for the rest of the run.
 */
#include "engine/picture.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/files.h"
#include "engine/text.h"

namespace umberlok {
namespace {

std::optional<Size> pngSize(std::string_view bytes) {
    constexpr std::string_view START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    constexpr std::string_view END{"IEND\xae\x42\x60\x82"};
    constexpr std::uint32_t LARGEST_SIDE = 8192;
    // The 8 bytes after START hold width and height. A file without the closing chunk is refused
    // as well.
    if (bytes.size() < START.size() + 8 || !bytes.starts_with(START) || bytes.rfind(END) == bytes.npos) return {};

    const auto numberAt = [&](std::size_t offset) {
        std::uint32_t number = 0;
        // Highest byte first: 0, 0, 1, 64 gives 320. The cast keeps bytes above 127 from turning
        // negative.
        for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<unsigned char>(byte);
        return number;
    };
    const std::uint32_t width = numberAt(START.size());
    const std::uint32_t height = numberAt(START.size() + 4);
    if (width == 0 || height == 0 || width > LARGEST_SIDE || height > LARGEST_SIDE) return {};
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

Picture findPicture(std::string_view name) {
    const auto pictures = allPictures();
    const auto found = std::ranges::lower_bound(pictures, name, {}, [](Picture picture) { return picture->name; });
    return found != pictures.end() && (*found)->name == name ? *found : Picture{};
}

Picture loadPicture(std::string_view file, int frames) {
    // Handles are plain pointers, so a loaded picture stays for good. Loading it again finds the old one.
    static std::deque<PictureInfo> loaded;

    const auto size = pngSize(readFile(std::string(file)).value_or(""));
    // A strip narrower than its frame count would give frames of width 0.
    if (!size || frames < 1 || size->width < frames) return {};
    // The remainder is dropped: 100 pixels in 3 frames gives 33 each.
    const int width = size->width / frames;
    for (const PictureInfo& info : loaded) {
        // The size counts too, so a file whose dimensions have changed gets a new entry while old
        // handles keep theirs.
        if (info.file == file && info.frames == frames && info.width == width && info.height == size->height) {
            return Picture{&info};
        }
    }
    // The entry outlives the caller's string, so it needs a name that lasts.
    const std::string_view name = intern(file);
    return Picture{&loaded.emplace_back(PictureInfo{.name = name,
                                                    .width = width,
                                                    .height = size->height,
                                                    .frames = frames,
                                                    .mask = {0, 0, width - 1, size->height - 1},
                                                    .file = name})};
}

}  // namespace umberlok
