#pragma once
// The running engine: objects, scenes, time, routines and the frame loop. Exactly one
// world is current at a time; the static helpers (Time, Destroy, FindObjectOfType...)
// act on it. Engine packages keep their per-world state as services and hook into
// the phases of a frame.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace Engine {

// The steps of one frame, in order.
enum class FramePhase {
    Input,        // platform events become this frame's input
    FixedUpdate,  // physics-rate steps
    Start,        // pending Starts
    Update,
    Routines,  // next-frame, seconds and condition waits
    Tweens,
    LateUpdate,
    Render,
    EndOfFrame,  // end-of-frame waits
    Destroy,     // deferred destroys
    SceneLoad,   // queued scene loads
    Count
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // Runs one frame that took realDeltaSeconds of wall time.
    void Step(float realDeltaSeconds);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }

    // Per-world state of an engine package, made on first use as T(World&) and
    // destroyed with the world, latest first.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    ConnectionId AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(ConnectionId id);

    // Objects.
    GameObject* CreateObject(std::string name);
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component, float delaySeconds = 0);
    void DontDestroyOnLoad(GameObject* object);
    std::size_t ObjectCount() const { return objects_.size(); }
    // Visits loaded scenes in order (the kept scene last), roots depth first.
    void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    // Lifecycle calls are held back while a batch is open (a scene or template being
    // built), then run in creation order when the outermost batch closes.
    class LifecycleBatch {
    public:
        explicit LifecycleBatch(World& world) : world_(world) { ++world_.batchDepth_; }
        ~LifecycleBatch() { world_.EndBatch(); }
        LifecycleBatch(const LifecycleBatch&) = delete;
        LifecycleBatch& operator=(const LifecycleBatch&) = delete;

    private:
        World& world_;
    };

    // Application notifications.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return paused_; }
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    Signal<bool> applicationPaused;  // true on pause, false on resume
    Signal<> applicationQuitting;

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> instance;
    };
    struct Hook {
        ConnectionId id;
        std::function<void()> fn;
    };
    struct PendingDestroy {
        Ref<Object> target;
        bool isObject;
        double deadline;
    };

    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates(void (Component::*call)());
    void RunFixedSteps();

    // Lifecycle.
    void OnAttached(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c, bool stopRoutines);
    void EndBatch();
    void ProcessDestroys();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void DeleteSubtree(GameObject& object);
    void Unlist(Component& c);
    void MarkDestroyPending(Component& c);
    void CompactBehaviours();
    void ForEachAwakeComponent(const std::function<void(Component&)>& fn);

    static World* current_;

    TimeState time_;
    std::vector<ServiceSlot> services_;
    std::array<std::vector<Hook>, static_cast<size_t>(FramePhase::Count)> hooks_;
    ConnectionId lastHookId_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // components with frame calls, creation order
    bool behavioursHaveGaps_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> pendingActivation_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingDestroy> delayedDestroys_;
    int batchDepth_ = 0;

    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    bool paused_ = false;
    bool quitRequested_ = false;
};

template <class T>
T& World::Service() {
    if (T* found = FindService<T>()) return *found;
    auto instance = std::make_shared<T>(*this);
    T& ref = *instance;
    services_.push_back({std::type_index(typeid(T)), std::move(instance)});
    return ref;
}

template <class T>
T* World::FindService() const {
    for (const auto& s : services_) {
        if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.instance.get());
    }
    return nullptr;
}

// The helpers game code calls, acting on the current world.
inline void Destroy(GameObject* object, float delay = 0) {
    World::Current().Destroy(object, delay);
}
inline void Destroy(Component* component, float delay = 0) {
    World::Current().Destroy(component, delay);
}
inline void DontDestroyOnLoad(GameObject* object) {
    World::Current().DontDestroyOnLoad(object);
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::Current().ForEachObject(includeInactive, [&](GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    World::Current().ForEachObject(includeInactive, [&](GameObject& go) {
        for (T* t : go.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

}  // namespace Engine
