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

constexpr int MEASURED_FROM = 250;
constexpr int MEASURED_UNTIL = 550;
constexpr int LAST_FRAME = 720;

constexpr Press PRESSES[] = {
    // Past the opening scenes, and through the start door.
    {10, 12, SDLK_RETURN},
    {35, 37, SDLK_RETURN},
    {60, 62, SDLK_RETURN},
    {110, 180, SDLK_LEFT},
    {190, 195, SDLK_UP},
    // To and fro.
    {250, 300, SDLK_RIGHT},
    {280, 290, SDLK_z},
    {320, 420, SDLK_LEFT},
    {430, 435, SDLK_x},
    {440, 490, SDLK_RIGHT},
    // A bomb at the player's feet, so that the statistics show where all this has happened.
    {560, 580, SDLK_DOWN},
    {570, 575, SDLK_a},
};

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
