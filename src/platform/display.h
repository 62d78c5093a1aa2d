#pragma once

#include "engine/system.h"
#include "platform/enlarger.h"
#include "platform/picture_store.h"

namespace umberlok {

// The largest area of the image's shape that fits in the middle of the output.
SDL_Rect letterbox(Size image, Size output);

// The window, and the game's image in it.
class Display {
public:
    // Throws when there is no display. The window opens later, once the game has said how large it should be.
    Display();

    Size monitorSize() const;
    void open(const Window& wishes, const Pixels& icon);
    void follow(const Window& wishes);
    void show(const SDL_Surface& image);
    // Whether the last picture shown was enlarged here, by the enlarger, rather than left to the renderer.
    bool enlargedHere() const { return shownEnlargedHere_; }

    Size windowSize() const;
    Point toImage(Point inWindow) const;

    // What the window shows, read back from the renderer.
    Surface shownPixels() const;

private:
    struct Texture {
        Owned<SDL_Texture, SDL_DestroyTexture> handle;
        Size size;
    };

    bool coverDisplay();
    SDL_Texture* prepare(Texture& texture, Size size, SDL_TextureAccess access, SDL_ScaleMode scaling);
    SDL_Texture* enlargeInRenderer(const SDL_Surface& image, int factor, Size place);
    SDL_Texture* enlargeHere(const SDL_Surface& image, int factor, Size place);
    Size outputSize() const;

    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Texture image_;
    Texture enlarged_;
    bool enlargesHere_ = false;  // when the renderer works on the processor anyway
    Enlarger enlarger_;
    Texture enlargerOutput_;
    bool shownEnlargedHere_ = false;
    Window granted_;
    bool covered_ = false;
    SDL_Point windowedAt_{};
};

}  // namespace umberlok
