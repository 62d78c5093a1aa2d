/*
 * Holds a colour as three bytes, without alpha, along with a few constants for common colours.
 */
#pragma once

#include <cstdint>

namespace umberlok {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // Reads 0xRRGGBB: 0x68607c gives red 0x68, green 0x60 and blue 0x7c. The casts drop any higher
    // bits.
    static constexpr Colour fromHex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour BLACK{0, 0, 0};
inline constexpr Colour WHITE{255, 255, 255};
inline constexpr Colour YELLOW{255, 255, 0};
inline constexpr Colour RED{255, 0, 0};

}  // namespace umberlok
