#pragma once
// The button that brings the map back to the centre map: hidden while the centre map is
// under the camera, shown on any other, from the first time the interface is shown.
#include "engine/core/Ref.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/ingame/ui/UITween.h"

namespace Game {

class CenterButton : public MessengerBehaviour {
public:
    static constexpr int kCenterMap = 2;

    // Set in the scene.
    Engine::Ref<UITween> uiTween;

    bool Hidden() const { return hide; }

    void AddListener() override;
    void RemoveListener() override;

protected:
    // Out of sight until the interface is first shown.
    void Start() override;

private:
    void OnShowUI(bool value);
    void OnScroll(int map);
    void Show(bool shown);

    bool showUICall = false;
    int oldValue = kCenterMap;
    bool hide = true;
};

}  // namespace Game
