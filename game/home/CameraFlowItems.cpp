/*
 * Runs the reward presentation as a chain of steps: Construct grants and spawns the items, the
 * gift's callback starts IESort, IESort ends by starting AutoFly, and AutoFly ends in the bonus
 * popup or in ActiveScroll. The steps share the collections vector, whose order sets both the
 * places in the ring and the order of flight. Construct locks input and ActiveScroll unlocks it,
 * so a new way out of the chain must end there or hand control to the popup.
 */
#include "game/home/CameraFlowItems.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TemplateLibrary.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "framework/pools/PoolManager.h"
#include "framework/popups/PopupHelper.h"
#include "game/data/DataMain.h"
#include "game/home/HomeFlyItemManager.h"
#include "game/popups/PopupBonus.h"
#include "game/popups/PopupBonusTemplate.h"

namespace Game {

using LFramework::LAudioManager;
using LFramework::Messenger;

void CameraFlowItems::AddListener() {
    Messenger::AddListener(GameEvent::HideLoadingDone,
                           LFramework::Callback<>{this, &CameraFlowItems::OnHideLoadingDone});
}

void CameraFlowItems::RemoveListener() {
    Messenger::RemoveListener(GameEvent::HideLoadingDone,
                              LFramework::Callback<>{this, &CameraFlowItems::OnHideLoadingDone});
}

void CameraFlowItems::OnDestroy() {
    giftTween.Kill();
    maskTween.Kill();
    MessengerBehaviour::OnDestroy();
}

// The step is rounded down, so the size check is needed as well as the 360 limit: 7 items give a
// step of 51 and angles 0 to 306, and without the check 357 would be an eighth. Above 360 items
// the step stays 1 and just 360 angles come back.
std::vector<int> CameraFlowItems::RingAngles(int count) {
    std::vector<int> angles;
    if (count <= 0) return angles;
    const int step = std::max(360 / count, 1);
    for (int a = 0; a < 360 && static_cast<int>(angles.size()) < count; a += step)
        angles.push_back(a);
    return angles;
}

const Engine::Template& CameraFlowItems::TemplateOf(EItemType type) const {
    switch (type) {
        case EItemType::Paint:
            return paintFlyItem;
        case EItemType::Sticker:
            return stickerFlyItem;
        case EItemType::Pattern:
            break;
    }
    // Pattern shares this return with a value outside the enum, so the function has a result on
    // every path.
    return patternFlyItem;
}

void CameraFlowItems::Construct(bool force) {
    // Without a finished level or force the list stays as it was, which on a new object is empty,
    // so the interface is shown straight away.
    if (GameStatic::IsCompleteLevel() || force) list = GameStatic::ListUnlockItem();
    if (list.empty()) {
        Messenger::Broadcast(GameEvent::ShowUI, true);
        return;
    }
    presenting = true;
    if (giftAnim) giftAnim->transform().SetLocalScale({1, 1, 1});
    // Uses up the finished level, so that a later home scene does not take it for a new one.
    GameStatic::SetIsCompleteLevel(false);
    if (mask) {
        // A fade left from an earlier run would go on lowering the alpha and switch the mask off
        // when it completes.
        maskTween.Kill();
        Engine::Color shade = mask->GetColor();
        shade.a = kMaskAlpha;
        mask->SetColor(shade);
        mask->gameObject().SetActive(true);
    }
    if (moveScript) moveScript->SetEnabled(false);
    Messenger::Broadcast(GameEvent::LockInput, true);

    collections.clear();
    const Engine::Vector3 at = mask ? mask->transform().Position() : transform().Position();
    for (const HomeItemSO* item : list) {
        if (!item) continue;
        // Ownership is recorded before the template and the pool are tried, so an item that gets
        // no picture is still granted.
        DataMain::AddCollectionItemData({item->ItemType(), item->ID()});
        const Engine::Template& source = TemplateOf(item->ItemType());
        if (!source) continue;
        auto* fly = LFramework::PoolManager::Spawn<CollectionFlyItem>(
            source, at, Engine::Quaternion(1, 0, 0, 0), parent.Get());
        if (!fly) continue;
        fly->AutoRotate();
        // Replaces the world position given to Spawn with a place relative to the parent. The zero
        // scale below keeps the item out of sight until IESort grows it.
        fly->transform().SetLocalPosition(kSpawnAt);
        fly->Construct(*item);
        fly->transform().SetLocalScale({0, 0, 0});
        collections.emplace_back(fly);
    }
    // The box opens later, when this object may be gone, so the callback holds a Ref and tests it.
    Engine::Ref<CameraFlowItems> self(this);
    if (giftAnim) {
        giftAnim->ShakeAndOpen([self] {
            if (self) self->CallbackOpenBox();
        });
    } else {
        CallbackOpenBox();
    }
    LAudioManager::playSound(GiftAnim::kBonusSound);
}

void CameraFlowItems::CallbackOpenBox() {
    StartCoroutine(IESort());
}

// Sends the items out one by one. Sine gives x and cosine gives y, so angle 0 is the top and
// angles run clockwise: four items land at (0, 2), (2, 0), (0, -2) and (-2, 0).
Engine::Routine CameraFlowItems::IESort() {
    const std::vector<int> angles = RingAngles(static_cast<int>(collections.size()));
    for (std::size_t i = 0; i < angles.size(); ++i) {
        CollectionFlyItem* item = collections[i].Get();
        if (!item) continue;
        // Ends the wobble started in Construct, so the item travels upright.
        item->KillTween();
        Engine::Transform& t = item->transform();
        t.SetLocalScale({0, 0, 0});
        const float a = static_cast<float>(angles[i]) * Engine::kDeg2Rad;
        Engine::DOLocalMove(t, {kRingRadius * std::sin(a), kRingRadius * std::cos(a), 0},
                            kRingMoveSeconds)
            .SetEase(Engine::Ease::OutSine);
        Engine::DOScale(t, kRingScale, kRingGrowSeconds)
            .SetEase(Engine::Ease::OutSine)
            .OnComplete([] { LAudioManager::playSound(LAudioManager::spawn_fly_item2); });
        // Shorter than the 0.35 second move, so neighbours overlap on their way out. Five items
        // take 1 second here, and the gift starts to shrink after the 0.5 second rest.
        co_await Engine::WaitForSeconds{kRingStepSeconds};
    }
    co_await Engine::WaitForSeconds{kRingRestSeconds};
    if (giftAnim) giftTween = Engine::DOScale(giftAnim->transform(), 0.0f, kGiftHideSeconds);
    co_await Engine::WaitForSeconds{kGiftHideSeconds};
    StartCoroutine(AutoFly());
}

Engine::Routine CameraFlowItems::AutoFly() {
    HomeFlyItemManager* flights = HomeFlyItemManager::Instance();
    for (std::size_t i = 0; i < collections.size(); ++i) {
        CollectionFlyItem* item = collections[i].Get();
        if (!item || !item->ItemSO()) continue;
        float glide = 0;
        if (scrollManager)
            scrollManager->MoveToRealIndex(item->ItemSO()->MapID(), item->ItemSO()->BoardID(),
                                           glide);
        co_await Engine::WaitForSeconds{ScrollManager::kBoardMoveSeconds + kBoardWaitSeconds};
        float flight = 0;
        // The item is tested again because it may have gone during the wait. If nothing takes off,
        // flight stays 0 and only the closing pause is left.
        if (flights && collections[i]) flights->Fly(*collections[i], flight, static_cast<int>(i));
        co_await Engine::WaitForSeconds{flight + kAfterFlySeconds};
    }
    // An item with no cell to go to is owned already; its picture goes back.
    for (const auto& item : collections)
        if (item && item->gameObject().ActiveSelf())
            LFramework::PoolManager::Despawn(&item->gameObject());
    collections.clear();

    float back = 0;
    if (scrollManager) scrollManager->MoveToRealIndex(ScrollManager::kCenterMap, back);
    co_await Engine::WaitForSeconds{back};
    if (mask) {
        Engine::Ref<Engine::SpriteRenderer> shade(mask);
        maskTween = Engine::DOFade(*mask, 0, kMaskFadeSeconds).OnComplete([shade] {
            if (shade) shade->gameObject().SetActive(false);
        });
    }
    GameStatic::ItemList bonus = GameStatic::ListBonusUnlockItem();
    if (!bonus.empty()) {
        // The stored list is emptied once the local copy is taken, so a second run started from
        // the popup does not find the same bonus items and offer them again.
        GameStatic::SetListBonusUnlockItem({});
        OpenBonus(std::move(bonus));
    } else {
        ActiveScroll();
    }
}

void CameraFlowItems::OpenBonus(GameStatic::ItemList items) {
    const Engine::Template* popup = Engine::TemplateLibrary::Find(kPopupBonusTemplateName);
    PopupBonus* bonus = popup ? LFramework::PopupHelper::Create<PopupBonus>(*popup) : nullptr;
    // Without a popup nobody would be left to give control back, and input would stay locked.
    if (!bonus) {
        ActiveScroll();
        return;
    }
    // Only the flag drops here: input and the camera drag stay off while the popup is open, and it
    // gets this object so that it can carry on from there.
    presenting = false;
    bonus->SetCameraFlowItems(this);
    bonus->Construct(items);
}

void CameraFlowItems::ActiveScroll() {
    presenting = false;
    Messenger::Broadcast(GameEvent::LockInput, false);
    Messenger::Broadcast(GameEvent::ShowUI, true);
    if (moveScript) moveScript->SetEnabled(true);
}

}  // namespace Game
