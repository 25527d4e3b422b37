/*
 * Lays the bonus items out on a circle, offers them for a rewarded ad and settles what becomes of
 * them when the dialog closes. Construct records the items in GameStatic, where they wait for the
 * outcome. A paid ad leads from Claim to OnWatchADS, which starts the presentation and closes the
 * dialog; a close without a claim reaches OnClosing, which empties the record. The claimed flag,
 * once set, stays set and keeps the two outcomes apart.
 */
#include "game/popups/PopupBonus.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataFactorySO2.h"
#include "game/home/CameraFlowItems.h"
#include "game/popups/BonusEntry.h"
#include "game/services/AdsManager.h"

namespace Game {

void PopupBonus::Start() {
    BasePopup::Start();
    if (popupBehaviour) popupBehaviour->OnClose.Add({this, &PopupBonus::OnClosing});
}

void PopupBonus::SetCameraFlowItems(CameraFlowItems* flow) {
    cameraFlowItems = flow;
}

// Each case looks the item up by ID before it instantiates, so an item the catalog lacks leaves no
// empty bubble under parent.
Engine::Transform* PopupBonus::MakeEntry(const HomeItemSO& item) {
    Engine::GameObject* go = nullptr;
    switch (item.ItemType()) {
        case EItemType::Paint:
            if (const PaintHomeItemSO* paint = DataFactorySO2::GetPaintByID(item.ID())) {
                go = Engine::Instantiate(bonusPaint, parent.Get());
                if (auto* entry = go->GetComponent<BonusPaint>())
                    entry->Construct(paint->PaintType(), paint->ColorID());
            }
            break;
        case EItemType::Pattern:
            if (const PatternHomeItemSO* pattern = DataFactorySO2::GetPatternByID(item.ID())) {
                go = Engine::Instantiate(bonusPattern, parent.Get());
                if (auto* entry = go->GetComponent<BonusPattern>())
                    entry->Construct(pattern->PatternType(), pattern->Preview(),
                                     pattern->ColorID());
            }
            break;
        case EItemType::Sticker:
            if (const StickerHomeItemSO* sticker = DataFactorySO2::GetStickerByID(item.ID())) {
                go = Engine::Instantiate(bonusSticker, parent.Get());
                if (auto* entry = go->GetComponent<BonusSticker>())
                    entry->Construct(sticker->Preview());
            }
            break;
    }
    return go ? &go->transform() : nullptr;
}

void PopupBonus::Construct(const GameStatic::ItemList& homeItems) {
    const std::vector<int> angles = CameraFlowItems::RingAngles(static_cast<int>(homeItems.size()));
    // An item that is null or has no entry leaves its place on the ring empty, so an index into
    // entries need not match the one in homeItems.
    for (std::size_t i = 0; i < angles.size(); ++i) {
        Engine::Transform* entry = homeItems[i] && parent ? MakeEntry(*homeItems[i]) : nullptr;
        if (!entry) continue;
        const float a = static_cast<float>(angles[i]) * Engine::kDeg2Rad;
        // Sine gives x and cosine y, so angle 0 is at the top and angles grow clockwise: 90
        // degrees lands at {200, 0}, on the right.
        entry->SetLocalPosition({kRingRadius * std::sin(a), kRingRadius * std::cos(a), 0});
        entries.emplace_back(entry);
    }
    // The full list is recorded, with the items that got no entry above.
    GameStatic::SetListUnlockItem(homeItems);
    PlayAnimButton();
    if (AdsManager* ads = AdsManager::Instance()) ads->OnRewardedOffer(std::string(kPlacement));
}

void PopupBonus::PlayAnimButton() {
    if (!button) return;
    // A second call replaces the running pulse; two at once would fight over the button's scale.
    sequenceButton.Kill();
    sequenceButton = Engine::Sequence::Create();
    sequenceButton
        .Append(Engine::DOScale(*button, kPulseLarge, kPulseSeconds).SetEase(Engine::Ease::Linear))
        .Append(Engine::DOScale(*button, kPulseSmall, kPulseSeconds).SetEase(Engine::Ease::Linear));
    if (icon) {
        // The icon's turns are inserted at 0 s and 1 s, beside the two scale steps: -10 degrees as
        // the button grows, +10 as it shrinks. The pause then ends the pass at 2.1 s.
        sequenceButton.Insert(0, Engine::DOLocalRotate(*icon, {0, 0, -kIconTurn}, kPulseSeconds))
            .Insert(kPulseSeconds, Engine::DOLocalRotate(*icon, {0, 0, kIconTurn}, kPulseSeconds));
    }
    sequenceButton.AppendInterval(kPulsePause).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true);
}

void PopupBonus::Claim() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || claimed) return;
    // The ad can outlast the dialog, so the callback holds a Ref and does nothing once the dialog
    // is gone.
    Engine::Ref<PopupBonus> self(this);
    ads->ShowRewarded(
        [self] {
            if (self) self->OnWatchADS();
        },
        std::string(kPlacement), nullptr);
}

void PopupBonus::OnWatchADS() {
    if (claimed) return;
    // Set before closing: OnClosing then returns early and leaves the recorded items to the
    // presentation.
    claimed = true;
    // The presentation gives control back when the items have landed.
    if (cameraFlowItems) cameraFlowItems->Construct(true);
    if (popupBehaviour) popupBehaviour->ForceClose();
}

void PopupBonus::Close() {
    if (popupBehaviour) popupBehaviour->ForceClose();
}

void PopupBonus::OnClosing() {
    if (claimed) return;
    // The offer is gone: nothing of it stays to be delivered later.
    GameStatic::SetListUnlockItem({});
    if (cameraFlowItems) cameraFlowItems->ActiveScroll();
}

}  // namespace Game
