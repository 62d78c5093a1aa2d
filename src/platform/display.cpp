#include "platform/display.h"

#include <algorithm>

namespace umberlok {
namespace {

constexpr const char* TITLE = "Umberlok";

// Left to itself SDL ends up with a driver that draws to nowhere, and the game would run unseen.
Subsystem startVideo() {
#ifdef __linux__
    SDL_setenv("SDL_VIDEODRIVER", SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm", /*overwrite=*/0);
#endif
    return Subsystem(SDL_INIT_VIDEO);
}

void setIcon(SDL_Window* window, const Pixels& icon) {
    if (!icon.surface) return;
    const Surface piece(SDL_CreateRGBSurfaceWithFormatFrom(&pixelAt(*icon.surface, icon.area.x, icon.area.y),
                                                           icon.area.w, icon.area.h, 32, icon.surface->pitch,
                                                           SDL_PIXELFORMAT_ARGB8888));
    // A copy, since some of SDL's drivers take the rows to lie end to end.
    const Surface copy(SDL_ConvertSurfaceFormat(piece.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_SetWindowIcon(window, copy.get());
}

}  // namespace

SDL_Rect letterbox(Size image, Size output) {
    const double scale = std::min(1.0 * output.width / image.width, 1.0 * output.height / image.height);
    const int width = std::max(toPixel(image.width * scale), 1);
    const int height = std::max(toPixel(image.height * scale), 1);
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

Display::Display() : video_(startVideo()) {
    if (!video_.running()) failSdl("cannot find a display to open a window on");
}

Size Display::monitorSize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) failSdl("cannot measure the display");
    return {mode.w, mode.h};
}

void Display::open(const Window& wishes, const Pixels& icon) {
    window_.reset(required(
        SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wishes.size.width, wishes.size.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
        "cannot open a window"));
    renderer_.reset(
        required(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE),
                 "cannot draw in the window"));
    setIcon(window_.get(), icon);
    SDL_RendererInfo info{};
    enlargesHere_ = Enlarger::AVAILABLE && SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
                    (info.flags & SDL_RENDERER_SOFTWARE) != 0 && Enlarger::matchesSdl();
    SDL_StopTextInput();  // or an input method would swallow the keys
    granted_.size = wishes.size;
    follow(wishes);
    SDL_ShowWindow(window_.get());
}

// Only a new wish is acted on, so that a size that the player has dragged the window to stays until the mode changes.
void Display::follow(const Window& wishes) {
    SDL_Window* window = window_.get();
    const bool leaving = granted_.fullscreen && !wishes.fullscreen;
    if (wishes.fullscreen && !granted_.fullscreen) {
        covered_ = coverDisplay();
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (leaving) {
        SDL_SetWindowFullscreen(window, 0);
    }
    if (wishes.size != granted_.size || leaving) SDL_SetWindowSize(window, wishes.size.width, wishes.size.height);
    if (leaving && covered_) SDL_SetWindowPosition(window, windowedAt_.x, windowedAt_.y);
    if (wishes.cursorVisible != granted_.cursorVisible) SDL_ShowCursor(wishes.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    granted_ = wishes;
}

// Full screen is the window manager's to grant. SDL takes the window to have grown to its display's size at once, and
// sizes the picture for it; but with no window manager to answer, the window stays as it was and shows only a corner
// of the picture. A window without a frame may have no window manager, so it is first made to cover its display by
// itself, and is put back where it was on leaving full screen. A framed one is left to the window manager, which puts
// it back better than SDL can while the frame comes and goes.
bool Display::coverDisplay() {
    SDL_Window* window = window_.get();
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top || left || bottom || right) {
        return false;
    }
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return false;
    SDL_GetWindowPosition(window, &windowedAt_.x, &windowedAt_.y);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    return true;
}

// Enlarging by a fraction would make some pixels wider than others, and smoothing would blur them all. So the image is
// enlarged by the next whole number and then smoothed down to fit, which leaves the pixels even and softens only the
// seams between them.
void Display::show(const SDL_Surface& image) {
    SDL_Renderer* renderer = renderer_.get();
    const Size size{image.w, image.h};
    const SDL_Rect place = letterbox(size, outputSize());
    const int factor = (place.h + size.height - 1) / size.height;
    SDL_Texture* shown = enlargesHere_ ? enlargeHere(image, factor, {place.w, place.h}) : nullptr;
    shownEnlargedHere_ = shown != nullptr;
    if (!shown) shown = enlargeInRenderer(image, factor, {place.w, place.h});
    if (Size{place.w, place.h} != outputSize()) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);  // for the bars
    }
    SDL_RenderCopy(renderer, shown, nullptr, &place);
    SDL_RenderPresent(renderer);
}

// A graphics card enlarges and smooths the texture for nothing.
SDL_Texture* Display::enlargeInRenderer(const SDL_Surface& image, int factor, Size place) {
    SDL_Renderer* renderer = renderer_.get();
    const Size size{image.w, image.h};
    SDL_Texture* shown = prepare(image_, size, SDL_TEXTUREACCESS_STREAMING, SDL_ScaleModeNearest);
    SDL_UpdateTexture(shown, nullptr, image.pixels, image.pitch);
    const Size whole{size.width * factor, size.height * factor};
    if (whole != place) {
        SDL_Texture* enlarged = prepare(enlarged_, whole, SDL_TEXTUREACCESS_TARGET, SDL_ScaleModeLinear);
        if (enlarged && SDL_SetRenderTarget(renderer, enlarged) == 0) {
            SDL_RenderCopy(renderer, shown, nullptr, nullptr);
            SDL_SetRenderTarget(renderer, nullptr);
            shown = enlarged;
        }
    }
    return shown;
}

// SDL's software renderer would make the enlarged image and then filter it, both on the processor; the same pixels come
// far sooner straight from the image, into a texture of the size shown, which is then only copied.
SDL_Texture* Display::enlargeHere(const SDL_Surface& image, int factor, Size place) {
    SDL_Texture* texture = prepare(enlargerOutput_, place, SDL_TEXTUREACCESS_STREAMING, SDL_ScaleModeNearest);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    const bool done = enlarger_.enlarge(image, factor, {static_cast<Uint32*>(pixels), pixelPitch(pitch), place});
    SDL_UnlockTexture(texture);
    return done ? texture : nullptr;
}

SDL_Texture* Display::prepare(Texture& texture, Size size, SDL_TextureAccess access, SDL_ScaleMode scaling) {
    if (texture.size != size) {
        texture.size = size;
        texture.handle.reset(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, access, size.width, size.height));
        SDL_SetTextureScaleMode(texture.handle.get(), scaling);
    }
    return texture.handle.get();
}

Size Display::windowSize() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

// On a high-density display this is larger than the window's size.
Size Display::outputSize() const {
    Size size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

Surface Display::shownPixels() const {
    const Size size = outputSize();
    Surface pixels(required(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888),
                            "cannot make a copy of the window"));
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels->pixels, pixels->pitch) != 0) {
        failSdl("cannot read the window");
    }
    return pixels;
}

Point Display::toImage(Point inWindow) const {
    const Size image = granted_.screen;
    const SDL_Rect place = letterbox(image, windowSize());
    return {(inWindow.x - place.x) * image.width / place.w, (inWindow.y - place.y) * image.height / place.h};
}

}  // namespace umberlok
