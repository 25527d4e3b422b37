#pragma once
// The finger on the home map: a press that is not over the interface casts a ray
// through the map camera; the object hit is told HomeHandDown (and pressed, when it
// answers the finger). A release tells HomeHandUp, and it is a click on the pressed
// object when the finger ends on that same object less than 50 pixels from where it
// went down. LockInput stops all of it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "framework/events/MessengerBehaviour.h"

namespace Game {

class IHandState;

class HomeInputManager : public MessengerBehaviour {
public:
    // A press that moves this many screen pixels or more is a drag, not a click.
    static constexpr float kClickDistance = 50;

    // Set in the scene.
    Engine::LayerMask raycastLayer = Engine::kEverythingLayerMask;
    Engine::Ref<Engine::Camera> cam;

    bool IsLocked() const { return lockInput; }

    void AddListener() override;
    void RemoveListener() override;

protected:
    void Update() override;

private:
    void OnLockInput(bool value);
    void OnPress(Engine::Vector2 pointer);
    void OnRelease(Engine::Vector2 pointer);
    // The object under the pointer and what of it answers the finger.
    Engine::GameObject* HitAt(Engine::Vector2 pointer) const;

    std::string objectName;
    bool down = false;
    Engine::Vector2 tapPos{0, 0};
    float distance = -1;
    bool lockInput = false;
};

}  // namespace Game
