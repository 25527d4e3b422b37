/*
 * Turns each SDL event into queued input, a change of the pause state, a quit or a request the
 * window's owner carries out later. Positions pass through letterbox_, which must match the
 * current window for touches to land correctly. Four separate flags record the reasons to pause,
 * and UpdatePaused combines them after a change, so the end of one reason does not resume the
 * application while another holds.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <SDL_touch.h>

#include <optional>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "platform/sdl/SdlKeys.h"

namespace Engine {

namespace {
std::optional<MouseButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            // Other buttons, such as the side ones, have no counterpart here, and the caller drops
            // the event.
            return std::nullopt;
    }
}

Vector2 Point(Sint32 x, Sint32 y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}
}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, World& world, WindowRequests& requests) {
    InputSystem& input = world.Service<InputSystem>();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as a mouse event under this id. The finger events
            // already carry it, so letting it through would count the touch twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const auto button = ButtonFromSdl(event.button.button);
            if (!button) return;
            input.Queue(
                MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN,
                                 letterbox_.ToScreen(Point(event.button.x, event.button.y))});
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            input.Queue(MouseMoveEvent{letterbox_.ToScreen(Point(event.motion.x, event.motion.y))});
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // With a flipped wheel direction SDL reports the opposite sign, so a value of -1
            // becomes 1 and scrolling means the same on either setting.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Queue(
                MouseWheelEvent{{event.wheel.preciseX * flip, event.wheel.preciseY * flip}});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            // The id is looked up for the lift as well, so that Ended carries the same number as
            // its Began, and is released in the same call.
            const int id = FingerId(event.tfinger.fingerId, phase == TouchPhase::Ended);
            input.Queue(FingerEvent{
                id, phase, letterbox_.FractionToScreen({event.tfinger.x, event.tfinger.y})});
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends repeated presses; only the first one and the release count as
            // changes.
            if (event.key.repeat) return;
            // Both press and release stop here, so the game never sees this key; only the press
            // asks for the switch, or one stroke would toggle twice.
            if (event.key.keysym.sym == SDLK_F11) {
                if (event.type == SDL_KEYDOWN) requests.toggleFullscreen = true;
                return;
            }
            const KeyCode key = KeyFromSdl(event.key.keysym.sym);
            if (key != KeyCode::None) input.Queue(KeyEvent{key, event.type == SDL_KEYDOWN});
            return;
        }
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, world, requests);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            background_ = true;
            UpdatePaused(world);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            UpdatePaused(world);
            return;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            world.Quit();
            return;
        default:
            return;
    }
}

void SdlEventTranslator::TranslateWindowEvent(const SDL_WindowEvent& event, World& world,
                                              WindowRequests& requests) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            // The picture may be gone after the window was away, so a redraw is asked for along
            // with the end of the pause reason.
            requests.exposed = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            requests.exposed = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hadFocus_ = true;
            focusLost_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Losing focus counts only once the window has had it; a window that starts without
            // focus therefore is not paused for that reason.
            focusLost_ = hadFocus_;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            requests.resized = true;
            // Size, exposure and closing return early because they change none of the pause flags.
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            requests.exposed = true;
            return;
        case SDL_WINDOWEVENT_CLOSE:
            world.Quit();
            return;
        default:
            return;
    }
    UpdatePaused(world);
}

void SdlEventTranslator::UpdatePaused(World& world) const {
    world.SetApplicationPaused(minimised_ || hidden_ || background_ || focusLost_);
}

int SdlEventTranslator::FingerId(SDL_FingerID finger, bool lifting) {
    auto it = fingers_.find(finger);
    // SDL's finger ids can be large and arbitrary, so each finger gets a small number at its first
    // event, whichever phase that is.
    if (it == fingers_.end()) it = fingers_.emplace(finger, nextFinger_++).first;
    const int id = it->second;
    if (lifting) fingers_.erase(it);
    // Numbering restarts only when no finger is left. With fingers 0 and 1 down, lifting 0 and
    // touching again gives 2, so a number in use is never handed out twice; after all have lifted,
    // the next touch is 0.
    if (fingers_.empty()) nextFinger_ = 0;
    return id;
}

}  // namespace Engine
