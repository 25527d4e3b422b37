/*
 * Queues scene loads and unloads and carries them out in ProcessQueuedLoads, so a request does not
 * tear down objects in the middle of the caller's code. Register must come before a load of that
 * index. Each due request goes through Perform to Load or Unload, which destroy old roots, run the
 * registered builder and raise the scene events. Between requests scenes_ holds at least one
 * scene, and active_ points at one of them.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

SceneManager::SceneManager(World& world) : world_(world) {
    scenes_.push_back(MakeScene(-1, "Untitled"));
    active_ = scenes_.back().get();
    active_->loaded_ = true;
    // Held apart from scenes_, so a Single load leaves it alone and neither GetSceneByBuildIndex
    // nor Unload finds it.
    kept_ = MakeScene(-1, "DontDestroyOnLoad");
    kept_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

std::unique_ptr<Scene> SceneManager::MakeScene(int buildIndex, std::string name) {
    return std::make_unique<Scene>(buildIndex, std::move(name), ++lastHandle_);
}

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    if (buildIndex < 0) throw std::invalid_argument("scene build indexes start at 0");
    if (entries_.size() <= static_cast<size_t>(buildIndex)) {
        // Skipped indexes get entries without a builder: registering 3 first leaves 0 to 2
        // unregistered.
        entries_.resize(static_cast<size_t>(buildIndex) + 1);
    }
    entries_[static_cast<size_t>(buildIndex)] = {std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) const {
    return buildIndex >= 0 && static_cast<size_t>(buildIndex) < entries_.size() &&
           entries_[static_cast<size_t>(buildIndex)].builder;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].builder && entries_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("scene {} is not registered", buildIndex);
        return;
    }
    queue_.push_back({Request::Load, buildIndex, mode, nullptr, 0, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(buildIndex)) {
        Log::Error("scene {} is not registered", buildIndex);
        return op;  // never completes, as nothing loads
    }
    // With framesLeft at 1, the next ProcessQueuedLoads only counts it down and the one after
    // performs it; LoadScene's 0 runs on the next call.
    queue_.push_back({Request::Load, buildIndex, mode, nullptr, 1, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    queue_.push_back({Request::Unload, -1, LoadSceneMode::Additive, scene, 1, op});
    return op;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // The loaded_ test also refuses a scene that is still being built.
    if (!scene || !scene->loaded_ || scene == kept_.get()) return false;
    if (scene == active_) return true;
    Scene* previous = active_;
    active_ = scene;
    activeSceneChanged.Raise(previous, scene);
    return true;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    // Several loads of one index can coexist; the first in load order wins.
    for (const auto& s : scenes_) {
        if (s->buildIndex_ == buildIndex) return s.get();
    }
    return nullptr;
}

void SceneManager::ProcessQueuedLoads() {
    if (queue_.empty()) return;
    std::vector<Request> due;
    std::vector<Request> later;
    for (auto& r : queue_) {
        if (r.framesLeft > 0) {
            --r.framesLeft;
            later.push_back(std::move(r));
        } else {
            due.push_back(std::move(r));
        }
    }
    queue_ = std::move(later);  // loads requested while these run join the queue
    for (const Request& r : due) {
        Perform(r);
        if (r.operation) {
            // Set before the event, so listeners see the operation as done.
            r.operation->done_ = true;
            r.operation->completed.Raise();
        }
    }
}

void SceneManager::Perform(const Request& request) {
    if (request.kind == Request::Load) {
        Load(request.buildIndex, request.mode);
    } else {
        Unload(request.scene);
    }
    world_.CompactBehaviours();
}

namespace {
void DestroyRoots(World& world, Scene& scene, void (World::*destroyNow)(GameObject&)) {
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    // Destroying one root can run code that destroys another; the Ref then reads as null and is
    // skipped.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs) {
        if (GameObject* go = r.Get()) (world.*destroyNow)(*go);
    }
}
}  // namespace

void SceneManager::Load(int buildIndex, LoadSceneMode mode) {
    const Entry& entry = entries_[static_cast<size_t>(buildIndex)];
    Scene* previousActive = active_;
    std::vector<std::unique_ptr<Scene>> unloaded;
    if (mode == LoadSceneMode::Single) {
        for (auto& s : scenes_) {
            DestroyRoots(world_, *s, &World::DestroyObjectNow);
            s->loaded_ = false;
            sceneUnloaded.Raise(s.get());
        }
        // Kept until the end of Load, since previousActive may point into it and is passed to
        // activeSceneChanged.
        unloaded = std::move(scenes_);
        scenes_.clear();
    }
    scenes_.push_back(MakeScene(buildIndex, entry.name));
    Scene* scene = scenes_.back().get();
    if (mode == LoadSceneMode::Single) active_ = scene;
    {
        World::LifecycleBatch batch(world_);
        building_ = scene;
        entry.builder(*scene);
        building_ = nullptr;
    }  // Awake and OnEnable of the new objects run here
    // Set after the batch closes, so IsLoaded is still false during the builder, Awake and
    // OnEnable.
    scene->loaded_ = true;
    if (mode == LoadSceneMode::Single) activeSceneChanged.Raise(previousActive, scene);
    sceneLoaded.Raise(scene, mode);
}

void SceneManager::Unload(Scene* scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.get() == scene; });
    // An unknown or already unloaded scene is ignored, though its operation still completes.
    if (it == scenes_.end()) return;
    // Leaves at least one scene, which the scenes_.front() below relies on.
    if (scenes_.size() == 1) {
        Log::Warning("the last loaded scene '{}' cannot be unloaded", scene->name_);
        return;
    }
    DestroyRoots(world_, *scene, &World::DestroyObjectNow);
    scene->loaded_ = false;
    // Owns the scene past the erase, so both events can still be given a valid pointer.
    std::unique_ptr<Scene> keep = std::move(*it);
    scenes_.erase(it);
    if (active_ == scene) {
        active_ = scenes_.front().get();
        activeSceneChanged.Raise(scene, active_);
    }
    sceneUnloaded.Raise(scene);
}

}  // namespace Engine
