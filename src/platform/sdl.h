#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>

namespace umberlok {

template <auto destroy>
struct Destroyer {
    void operator()(auto* thing) const { destroy(thing); }
};

// Owns one of SDL's objects.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void failSdl(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
T* required(T* thing, const std::string& what) {
    if (!thing) failSdl(what);
    return thing;
}

// The bytes must outlive the stream.
inline SDL_RWops* streamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// A pitch in bytes, as SDL gives it, in pixels of 32 bits.
constexpr int pixelPitch(int bytes) {
    return bytes / static_cast<int>(sizeof(Uint32));
}

// Of a surface with 32 bits to a pixel.
inline Uint32& pixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<Uint32*>(surface.pixels)[y * pixelPitch(surface.pitch) + x];
}

// Keeps a part of SDL running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }

    bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

}  // namespace umberlok
