#pragma once
// Position, rotation and scale of a game object relative to its parent, and the
// parent/children hierarchy with sibling order.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return EulerFromQuaternion(localRotation_); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return EulerFromQuaternion(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(QuaternionFromEuler(degrees)); }
    // World scale, ignoring skew from rotated, non-uniformly scaled parents.
    Vector3 LossyScale() const;

    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

    void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }
    // Turns by Euler degrees about the object's own axes.
    void Rotate(Vector3 degrees) {
        SetLocalRotation(localRotation_ * QuaternionFromEuler(degrees));
    }

    Transform* Parent() const { return parent_; }
    // Moves under a new parent (nullptr: a root of the object's scene). With
    // worldPositionStays the world placement is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A descendant by name or by a "child/grandchild" path; nullptr when absent.
    Transform* Find(std::string_view path) const;

protected:
    bool WantsFrameCalls() const override { return false; }
    // Called after the parent changed, with how SetParent was asked to treat the
    // placement (layout-aware kinds keep their anchored placement when it is local).
    virtual void OnTransformParentChanged(bool /*worldPositionStays*/) {}
    void MarkDirty() const;

private:
    friend class GameObject;
    friend class World;
    std::vector<Transform*>& SiblingList() const;
    void Detach();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4 world_{1.0f};
    mutable bool dirty_ = true;
};

}  // namespace Engine
