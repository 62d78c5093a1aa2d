/*
 * Starts the game, runs its loop and ends it. Each pass polls the input, advances the session by
 * one frame, passes on that frame's sounds and picture, and sleeps until the pacer says that the
 * next is due. A signal only raises a flag, which the loop turns into a request to quit in the
 * input record, so the session itself decides when it has ended. An exception that leaves the loop
 * becomes a message and a failing exit status.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <utility>

#include "core/session.h"
#include "platform/devices.h"
#include "platform/display.h"
#include "platform/frame_pacer.h"
#include "platform/mixer.h"
#include "platform/renderer.h"

namespace umberlok {
namespace {

// Of a type that a signal handler may write to; the handler does nothing else, and the loop looks
// at it once a frame.
volatile std::sig_atomic_t askedToEnd = 0;

SystemFacts::Type systemType() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return SystemFacts::Android;
    return name == "iOS" ? SystemFacts::Ios : SystemFacts::Desktop;
}

SystemFacts factsOf(const Display& display) {
    SystemFacts facts{.type = systemType(), .display = display.monitorSize(), .log = [](std::string_view line) {
                          std::clog << line << '\n';
                      }};
    // SDL lists the languages by preference and closes the list with an entry that has none, hence
    // the second test below.
    const Owned<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    if (preferred && preferred->language) facts.language = preferred->language;
    return facts;
}

void play() {
    Display display;
    Renderer renderer;
    Mixer mixer;
    Devices devices(display);
    Session session(factsOf(display));
    const Picture icon = findPicture("sWindowIcon");
    display.open(session.window(), icon ? renderer.pictures().frame(icon, 0) : Pixels{});

    std::string shownRoom;
    FramePacer pacer(FRAMES_PER_SECOND, FramePacer::Clock::now());
    while (true) {
        InputRecord& record = devices.poll();
        if (askedToEnd) record.quit = true;
        session.runFrame(record);
        // Leaves before the sounds and picture of the last frame are passed on.
        if (session.ended()) return;

        // Or the scenery of every place that the player has been to would stay in memory.
        if (std::exchange(shownRoom, session.room().name) != session.room().name) renderer.pictures().forget();
        mixer.run(session.soundCommands());
        display.follow(session.window());
        display.show(renderer.render(session.drawList()));
        std::this_thread::sleep_until(pacer.nextFrame(FramePacer::Clock::now()));
    }
}

}  // namespace
}  // namespace umberlok

int main(int /*argc*/, char** /*argv*/) {
    // Like closing the window, these end the game by its own way out, so that the statistics are saved.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { umberlok::askedToEnd = 1; });
    int status = EXIT_SUCCESS;
    try {
        umberlok::play();
    } catch (const std::exception& error) {
        std::cerr << "umberlok: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    // Comes after the try block, so on either way out the objects in play() have already let go of
    // what they hold from SDL.
    SDL_Quit();
    return status;
}
