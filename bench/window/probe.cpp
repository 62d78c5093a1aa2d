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

constexpr int MEASURED_FROM = 280;
constexpr int MEASURED_UNTIL = 580;
constexpr int LAST_FRAME = 780;

constexpr Press PRESSES[] = {
    // Past the opening scenes, and through the start door.
    {90, 92, SDLK_RETURN},
    {115, 117, SDLK_RETURN},
    {150, 220, SDLK_LEFT},
    {230, 235, SDLK_UP},
    // To and fro.
    {280, 330, SDLK_RIGHT},
    {310, 320, SDLK_z},
    {350, 450, SDLK_LEFT},
    {460, 465, SDLK_x},
    {470, 540, SDLK_RIGHT},
    // Off any ledge, and a bomb at the player's feet: only a death in a level gets into the records.
    {585, 630, SDLK_DOWN},
    {588, 590, SDLK_z},
    {620, 625, SDLK_a},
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
