/*
 * Writes generated files only when their bytes change and turns raw bytes into C++ source text.
 */
#include "assets/common/output.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace umberlok::assets {

void writeIfChanged(const std::filesystem::path& file, std::string_view contents) {
    if (const std::ifstream existing(file, std::ios::binary); existing) {
        std::ostringstream old;
        old << existing.rdbuf();
        if (old.view() == contents) return;
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing first brings a failed write to light here; the destructor would swallow it.
    if (!(stream << contents).flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

// A byte becomes three octal digits, 'A' (65) giving \101, so a digit that follows cannot join the
// escape. The explicit size keeps zero bytes.
std::string asStringView(std::string_view bytes) {
    constexpr std::size_t BYTES_PER_LINE = 1024;
    std::string text = "std::string_view{\"";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && i % BYTES_PER_LINE == 0) text += "\"\n\"";
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text += '\\';
        for (const int shift : {6, 3, 0}) text += static_cast<char>('0' + ((byte >> shift) & 7));
    }
    return text + "\", " + std::to_string(bytes.size()) + "}";
}

}  // namespace umberlok::assets
