#pragma once
// A service component that is placed in a scene (usually a start-up scene, kept
// across loads) and found there by type. T derives from SceneSingleton<T> and names
// itself with kFullTypeName. A second T that wakes while one is remembered is
// destroyed with a warning. Subclasses that override Awake or OnDestroy call these too.
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace LFramework {

template <class T>
class SceneSingleton : public Engine::Component {
public:
    // Set on the scene object: the object survives scene loads.
    bool dontDestroyOnLoad = false;

    // The remembered instance, else the first T in the loaded scenes; a warning and
    // none when there is no T.
    static T* Instance() {
        Engine::Ref<T>& instance = Remembered();
        if (!instance) {
            instance = Engine::FindObjectOfType<T>();
            if (!instance) {
                Engine::Log::Warning("[SINGLETON] The class {} could not be found in the scene!",
                                     T::kFullTypeName);
            }
        }
        return instance.Get();
    }

protected:
    void Awake() override {
        Engine::Ref<T>& instance = Remembered();
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = self;
            if (dontDestroyOnLoad) Engine::DontDestroyOnLoad(&gameObject());
        } else if (instance.Get() != self) {
            Engine::Log::Warning(
                "[SINGLETON] There is more than one instance of class {} in the scene!",
                T::kFullTypeName);
            Engine::Destroy(&gameObject());
        }
    }

    void OnDestroy() override { Remembered().Reset(); }

private:
    static Engine::Ref<T>& Remembered() {
        static Engine::Ref<T> instance;
        static const Engine::StaticState::Registration reset{[] { Remembered().Reset(); }};
        return instance;
    }
};

}  // namespace LFramework
