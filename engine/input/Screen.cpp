/*
 * Answers screen questions from the current world's InputSystem, looked up on each call so that
 * the answers follow a change of world.
 */
#include "engine/input/Screen.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {
InputSystem& State() {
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
void Screen::SetSleepTimeout(int timeout) {
    // Any value but NeverSleep, not just SystemSetting, permits sleep.
    State().SetScreenMaySleep(timeout != NeverSleep);
}
bool Screen::MaySleep() {
    return State().ScreenMaySleep();
}

}  // namespace Engine
