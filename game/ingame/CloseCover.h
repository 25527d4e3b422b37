#pragma once
// Closes the loading cover (with its loading label unless told otherwise) and then calls
// `then`. A scene opened on its own has no cover; `then` is called at once, so what waits
// for the cover (the level's completion, the way home) still happens.
#include <functional>

namespace Game {

void CloseCoverThen(std::function<void()> then, bool showLoading = true);

}  // namespace Game
