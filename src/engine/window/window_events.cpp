/*
 * Translates SDL events into input actions, pause and focus changes and the request to quit. `Run`
 * hands over the polled events before it runs the frames that are due, so the input is in place by
 * then. Key presses take a second step that tries the shortcuts before the plain keys, and pointer
 * positions are converted to canvas coordinates on the way.
 */
#include <SDL.h>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/window/letterbox.h"
#include "engine/window/window.h"

namespace glintrove {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

}  // namespace

void Window::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = Shared<Input>();
    switch (event.type) {
        case SDL_QUIT: Shared<Application>().isQuitRequested = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                engine.SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            }
            // Read from the window's flags at each window event, so minimising and restoring need
            // no cases of their own.
            engine.SetPaused((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0);
            break;
        case SDL_RENDER_DEVICE_RESET: uploads.Clear(); break;
        case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // A press or release carries no position, so the pointer is moved first; otherwise it
            // would count at the last reported spot.
            MovePointer(event.button.x, event.button.y);
            input.Push(event.type == SDL_MOUSEBUTTONDOWN ? Input::Action(Input::Press{}) : Input::Release{});
            break;
        case SDL_MOUSEWHEEL: input.Push(Input::Scroll{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_TEXTINPUT: input.Push(Input::Text{event.text.text}); break;
        case SDL_KEYDOWN: HandleKey(event); break;
        default: break;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keycode code = event.key.keysym.sym;
    const auto isHeld = [&](SDL_Keymod modifier) { return (event.key.keysym.mod & modifier) != 0; };
    if (code == SDLK_F11 || (code == SDLK_RETURN && isHeld(KMOD_ALT))) {
        // A repeat is swallowed here: a held key would flip the mode again and again, and
        // Alt+Enter must not go on to count as Enter.
        if (!event.key.repeat) ToggleFullScreen();
    } else if ((code == SDLK_v && isHeld(KMOD_CTRL)) || (code == SDLK_INSERT && isHeld(KMOD_SHIFT))) {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
        Shared<Input>().Push(Input::Text{text ? text.get() : ""});
    } else if (code == SDLK_TAB && isHeld(KMOD_LSHIFT)) {
        if (!event.key.repeat) Shared<Input>().Push(Key::ShiftTab);
    } else if (const auto key = KeyOf(code); key && !(event.key.repeat && key == Key::Escape)) {
        Shared<Input>().Push(*key);
    }
}

void Window::ToggleFullScreen() {
    // The desktop mode's flag contains this bit, so the test holds for it as well.
    const bool isFullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::MovePointer(int x, int y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // The half aims at the pixel's centre. SDL reports the mouse in window units, hence the
    // window's size and not the renderer's output, which can be larger on a high-density display.
    Shared<Input>().Push(Input::Move{WindowToCanvas(Vec2(x, y) + 0.5F, {width, height})});
}

}  // namespace glintrove
