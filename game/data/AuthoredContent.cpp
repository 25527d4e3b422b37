/*
 * Reads the content assets one after another into one struct, with their problems gathered in a
 * single list, so one bad file does not stop the rest. The assets that have their own Load keep
 * whatever it returns.
 */
#include "game/data/AuthoredContent.h"

#include "game/data/ContentFile.h"

namespace Game {

namespace {

template <class T, class Read>
std::unique_ptr<T> ReadSingleton(ContentProblems& problems, Read&& read) {
    // A failed read gives a null pointer, which is swapped for a default-built asset, so callers
    // can dereference the result without a test.
    std::unique_ptr<T> asset = ReadContentFile(T::ResourcePath(), problems, read);
    return asset ? std::move(asset) : std::make_unique<T>();
}

}  // namespace

AuthoredContent AuthoredContent::Load(ContentProblems& problems) {
    AuthoredContent content;
    content.catalog = ReadSingleton<DataFactorySO2>(problems, &DataFactorySO2::Read);
    content.levels = LevelDataSO::Load(LevelDataSO::kResourcePath, problems);
    content.freeDesign = LevelInforDataSO::Load(kFreeDesignLevelPath, problems);
    content.maps = MapConfigSO::Load(MapConfigSO::kResourcePath, problems);
    // This reader also takes the problem list, hence the lambda.
    content.sprites = ReadSingleton<SpriteFactorySO>(
        problems,
        [&](const Engine::ContentNode& root) { return SpriteFactorySO::Read(root, problems); });
    content.config = ReadSingleton<GameConfigSO>(problems, &GameConfigSO::Read);
    content.templates = ReadSingleton<TemplateFactorySO>(problems, &TemplateFactorySO::Read);
    content.tutorials = ReadSingleton<TutorialInforSO>(problems, &TutorialInforSO::Read);
    content.notifications =
        NotificationConfigSO::Load(NotificationConfigSO::kResourcePath, problems);
    return content;
}

}  // namespace Game
