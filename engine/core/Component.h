#pragma once
// A piece of behaviour on a game object. The world calls, in this order: Awake (when
// created on an active object, or when the object first becomes active), OnEnable,
// Start (once, before the first Update), Update/LateUpdate/FixedUpdate every frame,
// OnDisable, OnDestroy. Destroy is deferred to the end of the frame.
#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // The component's own switch; it runs only while enabled and its object is
    // active in the hierarchy.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroy was called; the component goes at the end of the frame and no longer runs.
    bool IsDestroyPending() const { return destroyPending_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a routine owned by this component: it runs now until its first wait and is
    // stopped when the component is destroyed or its object deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Transforms and other passive parts opt out of the per-frame lists.
    virtual bool WantsFrameCalls() const { return true; }

private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;

    GameObject* gameObject_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    size_t behaviourSlot_ = 0;  // place in the world's per-frame list
    int routineCount_ = 0;      // running routines it owns
};

}  // namespace Engine

// The lookups above are templates defined with GameObject; every unit that sees the
// declarations must also see the definitions, or an optimised build fails to link.
#include "engine/core/GameObject.h"
