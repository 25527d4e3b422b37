/*
 * Stores placement as local position, rotation and scale, and derives world values by going up the
 * parent chain. Local setters mark the subtree dirty, and the world matrix is rebuilt only when
 * next asked for. World setters convert to local values first, then use the local setters. Sibling
 * order lives in the parent's child list, or in the scene's root list when there is no parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

void Transform::MarkDirty() const {
    // Invariant: a dirty transform has only dirty descendants, so the walk can stop early.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalised so that repeated turns do not build up rounding errors and distort the matrix.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    if (dirty_) {
        Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) *
                        glm::mat4_cast(localRotation_) * glm::scale(Matrix4(1.0f), localScale_);
        // Asking the parent first cleans every ancestor, so a clean transform never sits under a
        // dirty one and MarkDirty's early stop stays valid.
        world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::Position() const {
    return Vector3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    // Composed from rotations rather than taken from the matrix, where scale is mixed in.
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return glm::inverse(Rotation()) * world;
}

std::vector<Transform*>& Transform::SiblingList() const {
    return parent_ ? parent_->children_ : gameObject().GetScene()->rootTransforms_;
}

void Transform::Detach() {
    // The list is chosen by the present parent and scene, so callers must detach before changing
    // either.
    auto& list = SiblingList();
    list.erase(std::find(list.begin(), list.end(), this));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) return;  // a transform cannot become its own descendant
    }
    // World values and the active state are read now, because the new parent changes what they
    // work out to.
    const Vector3 pos = Position();
    const Quaternion rot = Rotation();
    const Vector3 scale = LossyScale();
    const bool wasActive = gameObject().ActiveInHierarchy();

    Detach();
    parent_ = parent;
    if (parent) {
        gameObject().MoveToScene(parent->gameObject().GetScene());
        parent->children_.push_back(this);
    } else {
        gameObject().GetScene()->rootTransforms_.push_back(this);
    }
    dirty_ = false;  // force the subtree walk below
    MarkDirty();

    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
        // Undoes the parent's scale per axis: world scale 6 under a parent scale of 3 gives local
        // 2. A zero parent axis gives 0 instead of a division by zero.
        SetLocalScale({parentScale.x != 0 ? scale.x / parentScale.x : 0,
                       parentScale.y != 0 ? scale.y / parentScale.y : 0,
                       parentScale.z != 0 ? scale.z / parentScale.z : 0});
    }
    gameObject().OnHierarchyActiveMaybeChanged(wasActive);
    OnTransformParentChanged(worldPositionStays);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts among the other siblings, as this one is already out: in A, B, C, moving A
    // to 1 gives B, A, C. The clamp is what lets SetAsLastSibling pass a huge index.
    const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

// Matches direct children against the part before the first slash, then lets the matching child
// resolve the rest.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // On a miss the loop goes on, since a later sibling of the same name may hold the rest of
        // the path.
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace Engine
