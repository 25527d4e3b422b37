#pragma once
// Widens the orthographic camera on a tablet (a phone keeps it as it is) and tells the
// map by ScaleCameraDone, at the end of that frame, how much larger the view became.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

namespace Game {

class CameraResolution : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::Camera> m_Camera;

    // camScale -1 stands for the camera's current size.
    void Calculator(float camScale);

protected:
    void Start() override { Calculator(-1); }

private:
    Engine::Routine IETellScale(float factor);
};

}  // namespace Game
