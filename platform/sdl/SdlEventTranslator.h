#pragma once
// Turns SDL's events into the engine's: input into the world's InputSystem queue, and
// the window's comings and goings into the application notifications. Minimised, hidden,
// sent to the background or out of focus (after having had it) is paused; back from all
// of these is resumed; the close button or a termination request is quit.
//
// Mouse events SDL makes up from touches are dropped (the fingers come as themselves),
// key repeats are dropped, F11 is the window's own (full screen) and reaches no game.
#include <SDL_events.h>

#include <map>

#include "platform/sdl/Letterbox.h"

namespace Engine {

class World;

class SdlEventTranslator {
public:
    // What the window itself has to do after an event.
    struct WindowRequests {
        bool toggleFullscreen = false;
        bool resized = false;  // fit the picture again
        bool exposed = false;  // the window's pixels were lost: show all of it again
    };

    void SetLetterbox(const Letterbox& box) { letterbox_ = box; }
    const Letterbox& letterbox() const { return letterbox_; }

    void Translate(const SDL_Event& event, World& world, WindowRequests& requests);

    // Nothing of the window can be seen (minimised or hidden).
    bool Invisible() const { return minimised_ || hidden_; }

private:
    void TranslateWindowEvent(const SDL_WindowEvent& event, World& world, WindowRequests& requests);
    void UpdatePaused(World& world) const;
    int FingerId(SDL_FingerID finger, bool lifting);

    Letterbox letterbox_;
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids -> small engine ids
    int nextFinger_ = 0;
    bool minimised_ = false;
    bool hidden_ = false;
    bool background_ = false;
    bool hadFocus_ = false;
    bool focusLost_ = false;
};

}  // namespace Engine
