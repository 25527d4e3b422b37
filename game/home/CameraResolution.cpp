/*
 * Resizes the camera once at start, then broadcasts the growth factor from a coroutine.
 */
#include "game/home/CameraResolution.h"

#include "framework/events/Messenger.h"
#include "game/home/DeviceTypeChecker.h"

namespace Game {

namespace {
constexpr float kDesignAspect = 16.0f / 9.0f;
}

void CameraResolution::Calculator(float camScale) {
    if (!m_Camera || DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Phone) return;
    const float oldSize = m_Camera->OrthographicSize();
    if (camScale == -1) camScale = oldSize;
    // Keeps size times aspect equal to camScale times 16/9: size 5 on a 4:3 screen becomes about
    // 6.67, a factor of 1.33.
    const float newSize = camScale * kDesignAspect / m_Camera->Aspect();
    m_Camera->SetOrthographicSize(newSize);
    StartCoroutine(IETellScale(oldSize > 0 ? newSize / oldSize : 1));
}

Engine::Routine CameraResolution::IETellScale(float factor) {
    co_await Engine::WaitForEndOfFrame{};
    LFramework::Messenger::Broadcast<float>(GameEvent::ScaleCameraDone, factor);
}

}  // namespace Game
