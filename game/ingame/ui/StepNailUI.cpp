/*
 * Hands each miniature its nail's target and the shared mask, then moves the whole view as nails
 * are selected and finished. A selection poses the container and marks the item Working, which
 * lets it react to step changes; a finish returns the container to rest, clears that state and
 * plays the finish effect. One sequence serves both movements, so each handler kills it first.
 * Indices out of range become null in At and Item, and callers skip them.
 */
#include "game/ingame/ui/StepNailUI.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "framework/events/Messenger.h"
#include "game/data/GameConfigSO.h"
#include "game/data/SpriteFactorySO.h"

namespace Game {

using LFramework::Messenger;

namespace {

// The returned pointer refers into the list, so the list has to outlive it and stay unmodified
// while it is used.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

void StepNailUI::AddListener() {
    Messenger::AddListener<int>(GameEvent::ChangeHandBG, {this, &StepNailUI::OnChangeHandBG});
    Messenger::AddListener<NailLevelInfor>(GameEvent::SelectNail,
                                           {this, &StepNailUI::OnSelectNail});
    Messenger::AddListener<int>(GameEvent::FishishNail, {this, &StepNailUI::OnFishishNail});
}

void StepNailUI::RemoveListener() {
    Messenger::RemoveListener<int>(GameEvent::ChangeHandBG, {this, &StepNailUI::OnChangeHandBG});
    Messenger::RemoveListener<NailLevelInfor>(GameEvent::SelectNail,
                                              {this, &StepNailUI::OnSelectNail});
    Messenger::RemoveListener<int>(GameEvent::FishishNail, {this, &StepNailUI::OnFishishNail});
}

void StepNailUI::OnDestroy() {
    sequence.Kill();
    MessengerBehaviour::OnDestroy();
}

StepNailItemUI* StepNailUI::Item(int index) const {
    const Engine::Ref<StepNailItemUI>* item = At(stepNailItems, index);
    return item ? item->Get() : nullptr;
}

void StepNailUI::Construct(const LevelInforDataSO& level) {
    const EDesignType design = level.DesignType();
    const std::vector<Engine::SpritePtr> masks = design == EDesignType::ToeNail
                                                     ? SpriteFactorySO::MaskToeNailTextures()
                                                     : SpriteFactorySO::MaskNailTextures();
    const Engine::SpritePtr* mask = At(masks, level.MaskID());
    // A missing mask is only logged: the items are still built, with a null sprite.
    if (!mask) Engine::Log::Warning("StepNailUI: there is no nail mask {}", level.MaskID());
    for (int i = 0; i < static_cast<int>(stepNailItems.size()); ++i) {
        if (StepNailItemUI* item = Item(i))
            item->Construct(level.NailLevelInfor(i), mask ? *mask : nullptr);
    }
    ShowSkin(design, level.SkinID());
}

void StepNailUI::ShowSkin(EDesignType design, int id) {
    const std::vector<HandBGInfor> skins =
        design == EDesignType::ToeNail ? SpriteFactorySO::FootBG() : SpriteFactorySO::HandBG();
    const HandBGInfor* skin = At(skins, id);
    if (bg && skin) bg->SetSprite(skin->Main());
}

void StepNailUI::OnChangeHandBG(int id) {
    // This uses the scene's designType, while Construct reads the design from the level; the two
    // must agree, or the id indexes the other design's skins.
    ShowSkin(designType, id);
}

void StepNailUI::OnSelectNail(NailLevelInfor target) {
    sequence.Kill();
    const auto& poses = designType == EDesignType::ToeNail ? GameConfigSO::RorationStepOfFoot()
                                                           : GameConfigSO::RorationStepOfHand();
    // An id without a pose, such as -1, starts no new movement, though the mascot still comes in.
    const NailTransformInfor* pose = At(poses, target.ID());
    if (container && pose) {
        sequence = Engine::Sequence::Create();
        // Join runs the rotation and the scale alongside the move, so the whole pose takes 0.5 s
        // and not 1.5 s.
        sequence.Append(Engine::DOAnchorPos(*container, {pose->X(), pose->Y()}, kPoseSeconds))
            .Join(Engine::DOLocalRotate(*container, {0, 0, pose->RotationZ()}, kPoseSeconds))
            .Join(Engine::DOScale(*container, pose->Scale(), kPoseSeconds));
    }
    if (StepNailItemUI* item = Item(target.ID())) item->SetWorkingState(EWorkingState::Working);
    if (uiMascot) uiMascot->DoMoveIn({});
}

void StepNailUI::OnFishishNail(int id) {
    if (uiMascot) uiMascot->DoMoveOut({});
    sequence.Kill();
    if (container) {
        sequence = Engine::Sequence::Create();
        sequence.Append(Engine::DOAnchorPos(*container, rootAnchor, kPoseSeconds))
            .Join(Engine::DOLocalRotate(*container, {0, 0, 0}, kPoseSeconds))
            .Join(Engine::DOScale(*container, 1.0f, kPoseSeconds));
        if (id != -1) {
            // Appended after the joined tweens, the effect plays once the view is back at rest,
            // 0.5 s in. The callback uses this, which is why OnDestroy has to kill the sequence.
            sequence.AppendCallback([this, id] {
                if (StepNailItemUI* item = Item(id)) item->ShowFinishVFX();
            });
        }
    }
    // An id of -1 addresses no single nail: all items leave the working state and no finish effect
    // plays. Another id resets just its own item.
    if (id == -1) {
        for (int i = 0; i < static_cast<int>(stepNailItems.size()); ++i) {
            if (StepNailItemUI* item = Item(i)) item->SetWorkingState(EWorkingState::None);
        }
    } else if (StepNailItemUI* item = Item(id)) {
        item->SetWorkingState(EWorkingState::None);
    }
}

}  // namespace Game
