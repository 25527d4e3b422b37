#pragma once
// Scenes are built by functions registered under a build index. Loading replaces
// the loaded scenes (single) or adds one (additive); it happens at the end of the
// frame, or a frame later for an asynchronous load whose completion can be watched.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace Engine {

class World;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class AsyncOperation {
public:
    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : 0.0f; }
    Signal<> completed;

private:
    friend class SceneManager;
    bool done_ = false;
};

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    void Register(int buildIndex, std::string name, SceneBuilder builder);
    bool IsRegistered(int buildIndex) const;
    int BuildIndexOf(std::string_view name) const;  // -1 when unknown

    // Loads at the end of this frame.
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the end of the next frame; the operation reports completion.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const { return scenes_.at(static_cast<size_t>(index)).get(); }
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    // Holds the objects kept across loads; not counted among the loaded scenes.
    Scene* KeptScene() const { return kept_.get(); }
    // The scene a new root object goes into: the one being built, else the active one.
    Scene* SceneForNewObjects() const { return building_ ? building_ : active_; }

    Signal<Scene*, LoadSceneMode> sceneLoaded;
    Signal<Scene*> sceneUnloaded;
    Signal<Scene*, Scene*> activeSceneChanged;  // previous, new

    // Performs the loads whose time has come (the world calls this at the end of a frame).
    void ProcessQueuedLoads();
    bool HasQueuedWork() const { return !queue_.empty(); }

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct Request {
        enum Kind { Load, Unload } kind;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        Scene* scene = nullptr;
        int framesLeft = 0;
        std::shared_ptr<AsyncOperation> operation;
    };
    void Perform(const Request& request);
    void Load(int buildIndex, LoadSceneMode mode);
    void Unload(Scene* scene);
    std::unique_ptr<Scene> MakeScene(int buildIndex, std::string name);

    World& world_;
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Request> queue_;
    int lastHandle_ = 0;
};

}  // namespace Engine
