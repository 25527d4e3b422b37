/*
 * Collects reset callbacks as Registration objects are constructed; ResetAll later calls them
 * front to back and keeps the list.
 */
#include "engine/core/StaticState.h"

#include <vector>

namespace Engine::StaticState {

namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, so registrations made during static initialisation in other source files
    // find it ready.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

Registration::Registration(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace Engine::StaticState
