#pragma once
// A Singleton whose object always survives scene loads and which lives for the
// rest of the process once created.
#include "framework/lifecycle/Singleton.h"

namespace LFramework {

template <class T>
class HardSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        Engine::DontDestroyOnLoad(&this->gameObject());
    }

    // The instance is not forgotten: it reads as none by itself once its object is gone.
    void OnDestroy() override {}
};

}  // namespace LFramework
