#pragma once
// A manager component with one instance per type, found by type among the loaded
// scenes or, through SafeInstance, created on its own object named
// "<full type name> (Singleton)". T derives from Singleton<T> and names itself:
//
//   class IngameManager : public LFramework::Singleton<IngameManager> {
//   public:
//       static constexpr std::string_view kFullTypeName = "Game.IngameManager";
//   };
//
// The first T to wake becomes the instance; later ones are left alone. Destroying any
// T forgets the instance, so the next lookup finds whichever T is left, as after a
// scene change. Subclasses that override Awake or OnDestroy call these too.
#include <mutex>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "framework/lifecycle/CachedComponent.h"

namespace LFramework {

template <class T>
class Singleton : public CachedComponent {
public:
    // Set on the scene object: the object survives scene loads.
    bool dontDestroy = false;

    // The remembered instance, else the first T in the loaded scenes, else none.
    static T* Instance() {
        std::lock_guard lock(Shared().lock);
        return Lookup();
    }

    // As Instance, but creates the object and its T when there is none.
    static T* SafeInstance() {
        std::lock_guard lock(Shared().lock);
        if (T* found = Lookup()) return found;
        Engine::GameObject* object =
            Engine::GameObject::Create(std::string(T::kFullTypeName) + " (Singleton)");
        Shared().instance = object->AddComponent<T>();
        return Shared().instance.Get();
    }

protected:
    void Awake() override {
        std::lock_guard lock(Shared().lock);
        if (!Shared().instance) Shared().instance = static_cast<T*>(this);
        if (dontDestroy) Engine::DontDestroyOnLoad(&gameObject());
    }

    void OnDestroy() override {
        std::lock_guard lock(Shared().lock);
        Shared().instance.Reset();
    }

private:
    struct State {
        std::recursive_mutex lock;  // lookups may come from another thread
        Engine::Ref<T> instance;
    };

    static State& Shared() {
        static State state;
        static const Engine::StaticState::Registration reset{[] { Shared().instance.Reset(); }};
        return state;
    }

    static T* Lookup() {
        State& state = Shared();
        if (!state.instance) state.instance = Engine::FindObjectOfType<T>();
        return state.instance.Get();
    }
};

}  // namespace LFramework
