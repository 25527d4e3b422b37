#pragma once
// The bonus offer after a reward presentation: the level's bonus items in a ring and a
// pulsing claim button. Claiming shows a rewarded ad; when it pays, the items are owned
// and fly to their boards as the gifts did. Closing the dialog any other way (its
// close button, the back key, the dimmer) forfeits them and gives the home screen back.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/data/GameStatic.h"
#include "game/popups/BasePopup.h"

namespace Game {

class CameraFlowItems;

class PopupBonus : public BasePopup {
public:
    static constexpr std::string_view kPlacement = "popup_bonus";
    static constexpr float kRingRadius = 200;
    static constexpr float kPulseSeconds = 1;
    static constexpr float kPulseLarge = 1.05f;
    static constexpr float kPulseSmall = 0.95f;
    static constexpr float kIconTurn = 10;
    static constexpr float kPulsePause = 0.1f;

    // Set on the template.
    Engine::Template bonusPaint;
    Engine::Template bonusPattern;
    Engine::Template bonusSticker;
    Engine::Ref<Engine::Transform> parent;
    Engine::Ref<Engine::Transform> button;
    Engine::Ref<Engine::Transform> icon;

    void SetCameraFlowItems(CameraFlowItems* flow);
    void Construct(const GameStatic::ItemList& homeItems);
    void PlayAnimButton();
    void Claim();
    void OnWatchADS();
    void Close();

    // The dialog's entries, in ring order.
    const std::vector<Engine::Ref<Engine::Transform>>& Entries() const { return entries; }

protected:
    void Start() override;
    void OnDestroy() override { sequenceButton.Kill(); }

private:
    // The entry of the item under parent, or none when the catalog lacks it.
    Engine::Transform* MakeEntry(const HomeItemSO& item);
    void OnClosing();

    Engine::Ref<CameraFlowItems> cameraFlowItems;
    Engine::Sequence sequenceButton;
    std::vector<Engine::Ref<Engine::Transform>> entries;
    bool claimed = false;
};

}  // namespace Game
