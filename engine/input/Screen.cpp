/*
 * Forwards each query to the InputSystem service of whichever World is current at the call; no
 * size is cached here.
 */
#include "engine/input/Screen.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {
const InputSystem& State() {
    return World::Current().Service<InputSystem>();
}
}  // namespace

int Screen::Width() {
    return State().ScreenWidth();
}
int Screen::Height() {
    return State().ScreenHeight();
}
float Screen::Dpi() {
    return State().ScreenDpi();
}

}  // namespace Engine
