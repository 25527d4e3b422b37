#pragma once
// The benchmarks' game: a world on a headless platform with the game's sounds, scenes
// and templates, for a player past the guided design who has answered the first-start
// questions, in a fresh data folder named after the benchmark and the process.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/lib/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"
#include "engine/storage/DataFolder.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "game/data/DataMain.h"
#include "game/popups/FirstStartChoices.h"
#include "game/scenes/GameScenes.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Bench {

// The data folder it made.
inline std::filesystem::path StartReturningPlayer(Engine::World& world,
                                                  Engine::HeadlessPlatform& platform,
                                                  const std::string& name, int threads) {
    Engine::StaticState::ResetAll();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    Engine::DataFolder::SetPath(data);
    platform.Attach(world);
    LFramework::RuntimeInitializeOnLoad();
    world.Service<Engine::AudioSystem>().Install(Game::App::GameSoundBank());
    world.Service<Engine::RenderService>().SetThreadCount(threads);
    for (int nail = 0; nail < 5; ++nail) Game::DataMain::FinishNail(nail);
    Game::DataMain::SetDoneTutorial(Game::ETutotialPosition::HomeDeasignButton);
    Game::FirstStartChoices::SaveConsent(true);
    Game::FirstStartChoices::SaveAgeAsked();
    Game::Scenes::RegisterGameTemplates();
    Game::Scenes::RegisterGameScenes(world.scenes());
    return data;
}

}  // namespace Bench
