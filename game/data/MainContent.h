#pragma once
// The game's own copy of a configuration asset that scenes refer to by resource path
// (the level list, the maps, the notification plan): T::Load(T::kResourcePath,
// problems) runs on first use, and the asset is kept for the rest of the process. While
// it has problems they are logged and there is none; the next use tries again.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/data/ContentProblems.h"

namespace Game {

template <class T>
std::shared_ptr<const T> MainContent() {
    static std::shared_ptr<const T> loaded;
    static const Engine::StaticState::Registration reset{[] { loaded.reset(); }};
    if (!loaded) {
        ContentProblems problems;
        std::shared_ptr<T> asset = T::Load(T::kResourcePath, problems);
        for (const std::string& line : problems.Lines()) Engine::Log::Error("{}", line);
        if (problems.Empty()) loaded = std::move(asset);
    }
    return loaded;
}

}  // namespace Game
