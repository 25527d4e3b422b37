#pragma once
// A named thing in a scene: an active flag, a layer, a transform and a list of
// components. Game objects are owned by the world and destroyed through Destroy.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kUILayer = 5;

class GameObject final : public Object {
public:
    // A new object under parent (nullptr: a root of the active scene). TTransform
    // lets UI objects carry a layout-aware transform.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Transform& transform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class SceneManager;

    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    void MoveToScene(Scene* scene);
    // Runs the enable/disable lifecycle after an activation or parent change.
    void OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy);

    // The object of the parent transform; nullptr at a root. Out of line so that the
    // templates here never need Transform complete (Component.h includes this file).
    const GameObject* ParentObject() const;
    size_t ChildCount() const;
    const GameObject& ChildObject(size_t index) const;

    template <class Fn>
    void ForEachInSubtree(bool includeInactive, Fn&& fn) const;

    std::string name_;
    int layer_ = kDefaultLayer;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    Scene* scene_;
    // Points at an entry of components_, which owns it; null until Attach sees the first
    // transform.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    size_t worldIndex_ = 0;  // place in the world's object list
};

namespace detail {
// The object a component under construction belongs to, so that constructors may
// already use gameObject().
GameObject*& ConstructingOwner();
GameObject* CreateObjectInCurrentWorld(std::string name);
// Puts a freshly made object under parent, keeping its local placement.
void AttachNewObject(GameObject& go, Transform& parent);
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // Has to be set right before the construction below: the Component constructor takes the owner
    // from this slot and clears it. T's own constructor can therefore use gameObject() already.
    detail::ConstructingOwner() = this;
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken while the unique_ptr still holds the component, because the next call moves ownership
    // into components_.
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class Fn>
void GameObject::ForEachInSubtree(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeSelf_) return;
    if (!fn(*this)) return;
    for (size_t i = 0, n = ChildCount(); i < n; ++i)
        ChildObject(i).ForEachInSubtree(includeInactive, fn);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // ActiveInHierarchy covers the parents, which the downward walk does not look at. Without it,
    // an object switched on under an inactive parent would be searched.
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    T* found = nullptr;
    ForEachInSubtree(includeInactive, [&](const GameObject& go) {
        // The test keeps the first match, since siblings are still visited after one. If children
        // A and B both hold a T, the visit to A sets found; the visit to B leaves it alone and
        // returns false at once.
        if (!found) found = go.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy()) return found;
    ForEachInSubtree(includeInactive, [&](const GameObject& go) {
        for (T* t : go.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    GameObject* go = detail::CreateObjectInCurrentWorld(std::move(name));
    go->AddComponent<TTransform>();
    if (parent) detail::AttachNewObject(*go, *parent);
    return go;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace Engine
