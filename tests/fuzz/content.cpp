// Every content file the game reads: the first byte picks which file the rest of the
// input becomes, in a content folder that holds nothing else, and all content is then
// loaded and checked as the game does at start.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/anim/PuppetJson.h"
#include "engine/core/Resources.h"
#include "game/data/ContentCheck.h"
#include "tests/fuzz/FuzzFiles.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

constexpr std::array<std::string_view, 15> kFiles{
    "SingletonAssets/Game.DataFactorySO2.json",
    "SingletonAssets/Game.GameConfigSO.json",
    "SingletonAssets/Game.SpriteFactorySO.json",
    "SingletonAssets/Game.TemplateFactorySO.json",
    "SingletonAssets/Game.TutorialInforSO.json",
    "SingletonAssets/LFramework.SceneTransitionConfig.json",
    "Levels/LevelDataSO.json",
    "Levels/0/Level.json",
    "Levels/0/0_polish.json",
    "Levels/FreeDesign.json",
    "Maps/MapConfigSO.json",
    "Maps/Map0.json",
    "Notifications/NotificationConfigSO.json",
    "Art/puppets/mascot.json",
    "Art/puppets/giftbox.json",
};

}  // namespace

int Fuzzing::Content(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Engine::Resources::SetContentFolder(Fuzzing::Scratch());
    std::filesystem::remove_all(Fuzzing::Scratch());
    const std::string_view file = kFiles[data[0] % kFiles.size()];
    Fuzzing::Put(std::string(file), data + 1, size - 1);
    if (file.starts_with("Art/puppets/")) {
        (void)Engine::LoadPuppet(file);
    } else {
        (void)Game::CheckGameContent();
    }
    return 0;
}

GLAMORIA_FUZZ_ENTRY(Fuzzing::Content)
