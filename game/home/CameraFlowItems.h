#pragma once
// The reward presentation on the home screen after a finished level: the screen darkens,
// the gift box shakes and opens, the won items burst out into a ring around it, and one
// after another the camera glides to each item's board and the item flies into its
// cell. Then the camera comes back to the centre map and the level's bonus items are
// offered; watching the ad there runs the presentation again for them. The items are
// owned from the start, so leaving the game on the way loses nothing; input and the
// camera drag stay off until the presentation gives control back (ActiveScroll).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/gesture/CameraDrag.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/GameStatic.h"
#include "game/home/CollectionFlyItem.h"
#include "game/home/GiftAnim.h"
#include "game/home/ScrollManager.h"

namespace Game {

class CameraFlowItems : public MessengerBehaviour {
public:
    static constexpr float kMaskAlpha = 0.447f;
    static constexpr Engine::Vector3 kSpawnAt{0, -1.4f, 0};
    static constexpr float kRingRadius = 2;
    static constexpr float kRingMoveSeconds = 0.35f;
    static constexpr float kRingScale = 2;
    static constexpr float kRingGrowSeconds = 0.2f;
    static constexpr float kRingStepSeconds = 0.2f;
    static constexpr float kRingRestSeconds = 0.5f;
    static constexpr float kGiftHideSeconds = 0.25f;
    static constexpr float kBoardWaitSeconds = 0.5f;
    static constexpr float kAfterFlySeconds = 0.5f;
    static constexpr float kMaskFadeSeconds = 0.1f;

    // Set in the scene.
    Engine::Template patternFlyItem;
    Engine::Template paintFlyItem;
    Engine::Template stickerFlyItem;
    Engine::Ref<ScrollManager> scrollManager;
    Engine::Ref<Engine::CameraDrag> moveScript;
    Engine::Ref<Engine::SpriteRenderer> mask;
    Engine::Ref<GiftAnim> giftAnim;
    Engine::Ref<Engine::Transform> parent;

    // Starts a presentation of the items won (GameStatic::ListUnlockItem) after a
    // finished level, or whatever the list holds with `force`; with nothing to present
    // the interface comes in at once.
    void Construct(bool force);
    // Gives control back: input, interface and the camera drag.
    void ActiveScroll();
    void CallbackOpenBox();

    // The ring's angles in degrees clockwise from the top, one per item: whole steps
    // of 360 / count.
    static std::vector<int> RingAngles(int count);

    // A presentation runs (from its start until control is given back or the bonus
    // offer opens).
    bool Presenting() const { return presenting; }
    const std::vector<Engine::Ref<CollectionFlyItem>>& Collections() const { return collections; }

    void AddListener() override;
    void RemoveListener() override;

protected:
    void OnDestroy() override;

private:
    void OnHideLoadingDone() { Construct(false); }
    const Engine::Template& TemplateOf(EItemType type) const;
    Engine::Routine IESort();
    Engine::Routine AutoFly();
    void OpenBonus(GameStatic::ItemList items);

    std::vector<Engine::Ref<CollectionFlyItem>> collections;
    GameStatic::ItemList list;
    Engine::Tween giftTween;
    Engine::Tween maskTween;
    bool presenting = false;
};

}  // namespace Game
