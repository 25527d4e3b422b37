/*
 * Carries out a game object's part in the scene tree: attaching components, switching activity and
 * moving between scenes. The hierarchy itself lives in the transforms, so parent and child lookups
 * go through transform_, which Attach fills from the first Transform added. Activity changes run
 * through OnHierarchyActiveMaybeChanged, which tells the current World about each affected
 * component.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

namespace detail {
GameObject*& ConstructingOwner() {
    static GameObject* owner = nullptr;
    return owner;
}
GameObject* CreateObjectInCurrentWorld(std::string name) {
    return World::Current().CreateObject(std::move(name));
}
void AttachNewObject(GameObject& go, Transform& parent) {
    go.transform().SetParent(&parent, false);
}
}  // namespace detail

const GameObject* GameObject::ParentObject() const {
    const Transform* parent = transform_->Parent();
    return parent ? &parent->gameObject() : nullptr;
}

size_t GameObject::ChildCount() const {
    return transform_->Children().size();
}

const GameObject& GameObject::ChildObject(size_t index) const {
    return transform_->Children()[index]->gameObject();
}

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

// Popping from the back destroys the newest component first, so the transform that Create adds
// first goes last.
GameObject::~GameObject() {
    // Components go before the object so that their destructors may still read it.
    while (!components_.empty()) components_.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->Parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Taken before the flag flips, because the walk runs only if the effective state differs:
    // under an inactive parent both readings are false and no component is notified.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    OnHierarchyActiveMaybeChanged(was);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy) {
    const bool now = ActiveInHierarchy();
    if (now == wasActiveInHierarchy) return;
    World& world = World::Current();
    // Objects switched off by themselves keep their state, so the walk skips them.
    auto walk = [&](auto& self, const GameObject& go) -> void {
        for (const auto& c : go.components_) {
            if (now) {
                world.Activate(*c);
            } else {
                world.Deactivate(*c, true);
            }
        }
        for (Transform* child : go.transform_->Children()) {
            if (child->gameObject().activeSelf_) self(self, child->gameObject());
        }
    };
    walk(walk, *this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    if (!transform_) transform_ = dynamic_cast<Transform*>(&c);
    components_.push_back(std::move(component));
    // True only for the attach that set transform_, so the object enters the scene's roots here
    // once.
    if (transform_ == &c) {
        scene_->rootTransforms_.push_back(transform_);
    }
    // Comes last, so the world is told of a component the object already owns.
    World::Current().OnAttached(c);
}

void GameObject::MoveToScene(Scene* scene) {
    if (scene_ == scene) return;
    scene_ = scene;
    for (Transform* child : transform_->Children()) child->gameObject().MoveToScene(scene);
}

}  // namespace Engine
