#pragma once

#include <span>
#include <string_view>

namespace umberlok {

struct SoundInfo {
    std::string_view name;
    int number = 0;  // its place among allSounds()
    bool isMusic = false;
    int frames = 0;         // its length in frames of the game, rounded up
    std::string_view data;  // a whole file: WAV for an effect, Ogg Vorbis for a track
};

// A handle to an effect or a track. The names (sndJump, musCave) come from "sounds.h".
class Sound {
public:
    constexpr Sound() = default;
    constexpr explicit Sound(const SoundInfo* info) : info_(info) {}

    constexpr explicit operator bool() const { return info_ != nullptr; }
    constexpr const SoundInfo* operator->() const { return info_; }
    constexpr bool operator==(const Sound&) const = default;

private:
    const SoundInfo* info_ = nullptr;
};

// Written by the asset compiler.
std::span<const Sound> allSounds();  // sorted by name

}  // namespace umberlok
