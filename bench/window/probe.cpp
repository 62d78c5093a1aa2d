// Preloaded into the game or the bare program, this measures both alike by the pictures that they show. It walks from
// the title into the first level and runs about there, and prints the milliseconds of processor time that a frame took
// and the most MiB that were ever resident. With PROBE_START set, it ends the program at its first picture instead.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>

namespace {

struct Press {
    int from;
    int until;
    SDL_Keycode key;
};

constexpr int MEASURED_FROM = 150;
constexpr int MEASURED_UNTIL = 450;
constexpr int LAST_FRAME = 620;

// It ends with a bomb at the player's feet, so that the statistics show where all this has happened.
constexpr Press PRESSES[] = {{10, 80, SDLK_LEFT},   {90, 95, SDLK_UP},   {150, 200, SDLK_RIGHT}, {180, 190, SDLK_z},
                             {210, 215, SDLK_x},    {220, 320, SDLK_LEFT}, {280, 290, SDLK_z},     {330, 335, SDLK_x},
                             {340, 430, SDLK_RIGHT}, {400, 410, SDLK_z},  {460, 480, SDLK_DOWN},  {470, 475, SDLK_a}};

void pressKeys(int frame) {
    for (const auto& [from, until, key] : PRESSES) {
        if (frame != from && frame != until) continue;
        SDL_Event event{.key = {.type = frame == from ? SDL_KEYDOWN : SDL_KEYUP,
                                .keysym = {.scancode = SDL_GetScancodeFromKey(key), .sym = key}}};
        SDL_PushEvent(&event);
    }
}

void report(std::clock_t spent) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%f %f\n", 1000.0 * static_cast<double>(spent) / CLOCKS_PER_SEC / (MEASURED_UNTIL - MEASURED_FROM),
                static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static int frame = 0;
    static std::clock_t start = 0;

    present(renderer);
    if (std::getenv("PROBE_START")) std::_Exit(EXIT_SUCCESS);
    pressKeys(++frame);
    if (frame == MEASURED_FROM) start = std::clock();
    if (frame == MEASURED_UNTIL) report(std::clock() - start);
    if (frame == LAST_FRAME) {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
}
