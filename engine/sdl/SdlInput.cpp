/*
 * Translates one SDL event at a time into touches and keys queued on the director's dispatcher.
 * `handle` picks by event type: mouse and window events go through the `touching_` flag, which
 * gives a touch one beginning and one end, while key events go to `key`, which filters and maps
 * them. Positions pass through `toWorld`, so `setWindowHeight` has to be called before the first
 * mouse event and again after a resize.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/Director.h"
#include "engine/KeyCode.h"

namespace engine {

namespace {

constexpr int kTouchId = 0;

KeyCode keyCodeOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_MENU: return KeyCode::Menu;
        default: return KeyCode::None;
    }
}

EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}

}  // namespace

Vec2 SdlInput::toWorld(int x, int y) const {
    // SDL counts y down from the top, the world up from the bottom, hence the subtraction. With
    // height 960 and 2 points per pixel, pixel (10, 950) becomes (20, 20).
    return {static_cast<float>(x) * points_per_pixel_, static_cast<float>(window_height_ - y) * points_per_pixel_};
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !touching_) {
                touching_ = true;
                last_ = toWorld(event.button.x, event.button.y);
                dispatcher().queueTouch(TouchPhase::Began, kTouchId, last_);
            }
            break;
        case SDL_MOUSEMOTION:
            if (touching_) {
                last_ = toWorld(event.motion.x, event.motion.y);
                dispatcher().queueTouch(TouchPhase::Moved, kTouchId, last_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && touching_) {
                touching_ = false;
                dispatcher().queueTouch(TouchPhase::Ended, kTouchId, toWorld(event.button.x, event.button.y));
            }
            break;
        case SDL_WINDOWEVENT:
            // A window event carries no mouse position, so the cancel reuses `last_`. Clearing
            // `touching_` here means that a button release that still follows queues nothing.
            if (touching_ && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                              event.window.event == SDL_WINDOWEVENT_HIDDEN ||
                              event.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
                touching_ = false;
                dispatcher().queueTouch(TouchPhase::Cancelled, kTouchId, last_);
            }
            break;
        case SDL_KEYDOWN: key(event.key, true); break;
        case SDL_KEYUP: key(event.key, false); break;
        default: break;
    }
    return true;
}

void SdlInput::key(const SDL_KeyboardEvent& event, bool pressed) const {
    // Auto-repeat is dropped, so a held key gives one press and one release.
    if (event.repeat != 0) {
        return;
    }
    const KeyCode code = keyCodeOf(event.keysym.sym);
    if (code != KeyCode::None) {
        dispatcher().queueKey(code, pressed);
    }
}

}  // namespace engine
