/*
 * Writes parts of a transform by reading the whole value, replacing the part and setting it back.
 * The SetScale overloads read nothing first, as they replace all three axes.
 */
#include "framework/helpers/TransformExtensions.h"

namespace LFramework {

void SetLocalRotationZ(Engine::Transform& transform, float degrees) {
    Engine::Vector3 euler = transform.LocalEulerAngles();
    euler.z = degrees;
    transform.SetLocalEulerAngles(euler);
}

void SetScale(Engine::Transform& transform, float scale) {
    transform.SetLocalScale(Engine::Vector3(scale));
}

void SetScale(Engine::Transform& transform, Engine::Vector3 scale) {
    transform.SetLocalScale(scale);
}

void SetScaleXY(Engine::Transform& transform, float x, float y) {
    transform.SetLocalScale(Engine::Vector3(x, y, transform.LocalScale().z));
}

// Works on the world position, so a parent's placement does not shift the result.
void SetX(Engine::Transform& transform, float x) {
    Engine::Vector3 position = transform.Position();
    position.x = x;
    transform.SetPosition(position);
}

}  // namespace LFramework
