#pragma once
// A call made later: a tween of its own (no value), so Kill cancels it before it fires
// and SetLoops repeats it. Like the common tweening libraries it counts real time by
// default, so it also fires while the game's time scale is 0.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = true);

}  // namespace Engine
