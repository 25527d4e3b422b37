/*
 * Reads the authored assets into one AuthoredContent, collecting problems along the way instead of
 * stopping at the first asset that fails. Singleton assets go through ReadSingleton, which puts a
 * default object in place of one that could not be read; the others use the loaders of their own
 * classes. The scene transition is parsed from JSON here, and its template has to be registered
 * before that happens.
 */
#include "game/data/AuthoredContent.h"

#include "engine/core/ContentError.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateLibrary.h"
#include "framework/lifecycle/AssetSource.h"
#include "framework/scenes/SceneTransitionTemplate.h"

#include "game/data/ContentFile.h"

namespace Game {

namespace {

// The result is never null, so callers can use these assets without a test.
template <class T, class Read>
std::unique_ptr<T> ReadSingleton(ContentProblems& problems, Read&& read) {
    std::unique_ptr<T> asset = ReadContentFile(T::ResourcePath(), problems, read);
    return asset ? std::move(asset) : std::make_unique<T>();
}

}  // namespace

namespace {

// Unlike ReadSingleton, this returns null on failure, whether the JSON could not be loaded or its
// content was rejected.
std::unique_ptr<LFramework::SceneTransitionConfig> ReadSceneTransition(ContentProblems& problems) {
    const std::string file =
        LFramework::AssetSource::FileFor(LFramework::SceneTransitionConfig::ResourcePath());
    const Engine::JsonResult json = Engine::Resources::LoadJson(file);
    if (!json.Ok()) {
        problems.Add(json.error);
        return nullptr;
    }
    try {
        return LFramework::SceneTransitionConfig::Load(json.value);
    } catch (const Engine::ContentError& error) {
        // One ContentError can carry several lines; each becomes a problem of its own. Other
        // exception types pass through to the caller.
        for (const std::string& line : error.Lines()) problems.Add(line);
    }
    return nullptr;
}

}  // namespace

AuthoredContent AuthoredContent::Load(ContentProblems& problems) {
    AuthoredContent content;
    content.catalog = ReadSingleton<DataFactorySO2>(problems, &DataFactorySO2::Read);
    content.levels = LevelDataSO::Load(LevelDataSO::kResourcePath, problems);
    content.freeDesign = LevelInforDataSO::Load(kFreeDesignLevelPath, problems);
    content.maps = MapConfigSO::Load(MapConfigSO::kResourcePath, problems);
    content.sprites = ReadSingleton<SpriteFactorySO>(
        problems,
        [&](const Engine::ContentNode& root) { return SpriteFactorySO::Read(root, problems); });
    content.config = ReadSingleton<GameConfigSO>(problems, &GameConfigSO::Read);
    content.templates = ReadSingleton<TemplateFactorySO>(problems, &TemplateFactorySO::Read);
    content.tutorials = ReadSingleton<TutorialInforSO>(problems, &TutorialInforSO::Read);
    content.notifications =
        NotificationConfigSO::Load(NotificationConfigSO::kResourcePath, problems);
    // The scene cover names the framework's cover template, which the check may run
    // before anything has registered.
    if (!Engine::TemplateLibrary::Find(LFramework::kSceneTransitionTemplate))
        LFramework::RegisterSceneTransitionTemplate();
    content.sceneTransition = ReadSceneTransition(problems);
    return content;
}

}  // namespace Game
