/*
 * Finds the engine's code for a pressed key by trying a row of rules, of which the first that fits
 * wins. The digit row is judged by its place on the keyboard; letters, the keypad, function keys
 * and the keys in the table by the symbol that the layout gives them. Letters by place come last,
 * as a fallback, and 0 means that no rule fitted.
 */
#include "platform/key_codes.h"

#include <map>

#include "engine/input.h"

namespace umberlok {
namespace {

// clang-format off
const std::map<SDL_Keycode, int> NAMED_KEYS{
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_AC_BACK, Key::Backspace}, {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},    {SDLK_ESCAPE, Key::Escape},
    {SDLK_LSHIFT, Key::Shift},        {SDLK_RSHIFT, Key::Shift},      {SDLK_SPACE, Key::Space},
    {SDLK_LCTRL, Key::Control},       {SDLK_RCTRL, Key::Control},     {SDLK_PAUSE, Key::Pause},
    {SDLK_LALT, Key::Alt},            {SDLK_RALT, Key::Alt},          {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_PAGEUP, Key::PageUp},       {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_INSERT, Key::Insert},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},           {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},       {SDLK_NUMLOCKCLEAR, Key::NumLock},
    {SDLK_UP, Key::Up},               {SDLK_DOWN, Key::Down},         {SDLK_SCROLLLOCK, Key::ScrollLock},
    {SDLK_KP_0, Key::Numpad0},        {SDLK_KP_PLUS, Key::Add},       {SDLK_KP_MINUS, Key::Subtract},
    {SDLK_KP_PERIOD, Key::Decimal},   {SDLK_KP_DIVIDE, Key::Divide},  {SDLK_KP_MULTIPLY, Key::Multiply},
    {SDLK_SEMICOLON, Key::Semicolon}, {SDLK_EQUALS, Key::Equals},     {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_COMMA, Key::Comma},         {SDLK_MINUS, Key::Minus},       {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_PERIOD, Key::Period},       {SDLK_SLASH, Key::Slash},       {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_BACKQUOTE, Key::Backquote}, {SDLK_QUOTE, Key::Quote},
};
// clang-format on

}  // namespace

int keyCode(const SDL_Keysym& key) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // SDL numbers these places 1 to 9 and then 0, so the remainder brings the last one round: the
    // ninth step on from 1 gives (9 + 1) % 10, which is '0'.
    if (within(key.scancode, SDL_SCANCODE_1, SDL_SCANCODE_0)) return '0' + (key.scancode - SDL_SCANCODE_1 + 1) % 10;
    if (within(key.sym, SDLK_a, SDLK_z)) return 'A' + key.sym - SDLK_a;
    // SDL puts the keypad's 0 after its 9, outside this run, so that key is in the table instead.
    if (within(key.sym, SDLK_KP_1, SDLK_KP_9)) return Key::Numpad0 + 1 + (key.sym - SDLK_KP_1);
    if (within(key.sym, SDLK_F1, SDLK_F12)) return Key::F1 + (key.sym - SDLK_F1);
    if (const auto named = NAMED_KEYS.find(key.sym); named != NAMED_KEYS.end()) return named->second;
    // This must stay last: on a French keyboard the key in the place of Q prints A, and would give
    // 'Q' if places were tried before symbols.
    if (within(key.scancode, SDL_SCANCODE_A, SDL_SCANCODE_Z)) return 'A' + key.scancode - SDL_SCANCODE_A;
    return 0;
}

}  // namespace umberlok
