#pragma once
// A non-owning handle to a scene object that reads as null once the object is
// destroyed. References between components are Refs, never raw pointers.
#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->Life() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const {
        T* t = Get();
        assert(t && "dereferencing a Ref whose target is gone");
        return t;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const LifeToken> life_;
};

}  // namespace Engine
