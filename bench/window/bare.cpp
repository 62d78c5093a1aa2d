// The yardstick: the least that any SDL game does. It opens the same window and audio device as Umberlok, and shows an
// image of the same size 30 times a second.

#include <chrono>
#include <thread>
#include <vector>

#include <SDL.h>

int main(int /*argc*/, char** /*argv*/) {
    constexpr int WIDTH = 427;
    constexpr int HEIGHT = 240;
    constexpr std::chrono::microseconds FRAME{33333};

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return EXIT_FAILURE;
    const SDL_AudioSpec sound{.freq = 44100, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};
    SDL_PauseAudioDevice(SDL_OpenAudioDevice(nullptr, 0, &sound, nullptr, 0), 0);

    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 450,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, WIDTH, HEIGHT);
    if (!texture) return EXIT_FAILURE;

    const std::vector<Uint32> image(std::size_t{WIDTH} * HEIGHT, 0x604020);
    for (auto due = std::chrono::steady_clock::now(); !SDL_QuitRequested(); due += FRAME) {
        std::this_thread::sleep_until(due);
        SDL_UpdateTexture(texture, nullptr, image.data(), WIDTH * sizeof(Uint32));
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
