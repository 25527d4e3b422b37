/*
 * Construct dresses the layers from a copy of the nail's target and keeps the polish and pattern
 * materials it puts on them. After that, ChangeStep messages lead through OnChangeStep to
 * Highlight, which sets the visible layers and blinks one of them. Two tweens carry this over
 * time: wait2S holds back the first highlight, and loop is the running blink. Construct has to
 * come first, since Highlight relies on the stored target and materials.
 */
#include "game/ingame/ui/StepNailItemUI.h"

#include "engine/tween/DelayedCall.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/events/Messenger.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/GameConfigSO.h"
#include "game/data/GameStatic.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/LevelMode.h"

namespace Game {

using LFramework::Messenger;

namespace {

Engine::TexturePtr TextureOf(const Engine::SpritePtr& sprite) {
    return sprite ? sprite->texture() : nullptr;
}

// This writes to the material the image has at that moment. A material assigned later needs the
// mask again, which is why Construct hands the mask texture to both MaskedCopy calls.
void SetMaskOn(const Engine::Ref<Engine::Image>& image, const Engine::TexturePtr& mask) {
    if (image && image->GetMaterial()) image->GetMaterial()->SetTexture(Engine::kMaskTex, mask);
}

void SetShown(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

bool ForFoot() {
    return GameStatic::DesignType() == EDesignType::ToeNail;
}

}  // namespace

void StepNailItemUI::AddListener() {
    Messenger::AddListener<int>(GameEvent::FishishNail, {this, &StepNailItemUI::OnFishishNail});
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep,
                                         {this, &StepNailItemUI::OnChangeStep});
}

// Mirrors AddListener pair by pair; a message added there has to be removed here with the same
// type and method.
void StepNailItemUI::RemoveListener() {
    Messenger::RemoveListener<int>(GameEvent::FishishNail, {this, &StepNailItemUI::OnFishishNail});
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep,
                                            {this, &StepNailItemUI::OnChangeStep});
}

void StepNailItemUI::OnDestroy() {
    // The waiting call captures this, so it must not outlive the item.
    loop.Kill();
    wait2S.Kill();
    MessengerBehaviour::OnDestroy();
}

// The layers take the mask as a texture in their materials, while maskImage takes the sprite
// itself. The sticker and icon images are not among them. A null sprite clears the mask texture.
void StepNailItemUI::SetMash(const Engine::SpritePtr& mask) {
    const Engine::TexturePtr texture = TextureOf(mask);
    for (const Engine::Ref<Engine::Image>& layer :
         {shapeImage, paintableImage, patternImage, shadownImage, shiningImage}) {
        SetMaskOn(layer, texture);
    }
    if (maskImage) maskImage->SetSprite(mask);
}

void StepNailItemUI::Construct(const NailLevelInfor& target, const Engine::SpritePtr& mask) {
    infor = target;
    SetMash(mask);
    // Outside the level mode only the stored target and the mask are updated; the container is
    // hidden and no layer is built.
    if (!IsLevelMode()) {
        if (container) container->SetActive(false);
        return;
    }
    const Engine::TexturePtr maskTexture = TextureOf(mask);
    if (shapeImage && shapeImage->GetMaterial()) {
        shapeImage->GetMaterial()->SetTexture(
            Engine::kMainTex, TextureOf(SpriteFactorySO::ShapeSprite(GameStatic::DesignType())));
    }
    // An id of -1 means that the target has no such layer.
    SetShown(patternImage, target.PatternID() != -1);
    SetShown(stickerImage, target.StickerID() != -1);
    SetShown(iconImage, target.IconID() != -1);

    // Kept as a member because BlinkMaterial later animates the colour of the same material that
    // the image draws with.
    paintableMaterial =
        SpriteFactorySO::MaskedCopy(SpriteFactorySO::PaintableMaterial(), maskTexture);
    if (paintableMaterial) {
        SpriteFactorySO::ApplyFinishedPolish(*paintableMaterial, target.PaintType(),
                                             target.ColorID());
    }
    if (paintableImage) paintableImage->SetMaterial(paintableMaterial);

    const auto& clamps =
        ForFoot() ? GameConfigSO::FootUIWorldClamp() : GameConfigSO::HandUIWorldClamp();
    // An id outside the table, such as 5 in a table of five, gets a default clamp instead of a
    // read past the end.
    const UIWorldClamp clamp = id >= 0 && id < static_cast<int>(clamps.size())
                                   ? clamps[static_cast<std::size_t>(id)]
                                   : UIWorldClamp{};

    if (target.PatternID() != -1) {
        patternMaterial =
            SpriteFactorySO::MaskedCopy(SpriteFactorySO::PatternMaterial(), maskTexture);
        const PatternHomeItemSO* pattern = DataFactorySO2::GetPatternByID(target.PatternID());
        if (patternMaterial) {
            if (pattern) patternMaterial->SetMainTexture(TextureOf(pattern->Preview()));
            patternMaterial->SetFloat(Engine::kColorID, target.PatternColor());
            patternMaterial->SetTexture(Engine::kColorTex, SpriteFactorySO::SolidColor());
            // Scale and offset come from the target's own pattern material, so the miniature
            // repeats its placement. Without one, the new material keeps the values it has.
            if (const Engine::MaterialPtr placed = target.PatternMaterial()) {
                patternMaterial->SetMainTextureScale(placed->MainTextureScale());
                patternMaterial->SetMainTextureOffset(placed->MainTextureOffset());
            }
        }
        if (patternImage) patternImage->SetMaterial(patternMaterial);
    }
    if (target.StickerID() != -1 && stickerImage)
        ShowDecal(*stickerImage, target.StickerID(), target.StickerInfor(), clamp);
    if (target.IconID() != -1 && iconImage)
        ShowDecal(*iconImage, target.IconID(), target.IconInfor(), clamp);
}

// Decals are placed in the nail's own space; the clamp maps that onto the miniature.
void StepNailItemUI::ShowDecal(Engine::Image& image, int decalID,
                               const StickerObjectInfor& placement, const UIWorldClamp& clamp) {
    // Only the position goes through the clamp; rotation, about z alone, and scale are used as
    // stored. An id without a record leaves the image's sprite and placement as they were.
    const StickerHomeItemSO* decal = DataFactorySO2::GetStickerByID(decalID);
    if (!decal) return;
    image.SetSprite(decal->Preview());
    Engine::RectTransform& rect = image.rectTransform();
    rect.SetAnchoredPosition(clamp.ToOverview(placement.LocalPositonValue()));
    rect.SetLocalEulerAngles({0, 0, placement.LocalRotateValue()});
    const Engine::Vector2 scale = placement.LocalScaleValue();
    rect.SetLocalScale({scale.x, scale.y, 1});
}

// Grows from whatever scale the transform has now; the OutBack ease overshoots 1 before settling
// on it.
void StepNailItemUI::ShowFinishVFX() {
    if (!finishVFXTrans) return;
    finishVFXTrans->gameObject().SetActive(true);
    Engine::DOScale(*finishVFXTrans, 1.0f, kFinishVFXSeconds).SetEase(Engine::Ease::OutBack);
}

// A highlight still waiting for the zoom is dropped with the nail: it would blink a
// finished nail and mark the next zoom as already waited for.
void StepNailItemUI::OnFishishNail(int) {
    wait2S.Kill();
    scaleDone = false;
}

void StepNailItemUI::OnChangeStep(EIngameState state) {
    if (workingState != EWorkingState::Working) return;
    // Dropping the pending wait leaves only the latest step to be highlighted. If Drawing arrives
    // at 0 s and Pattern at 1 s, Drawing never blinks and Pattern starts at 2.5 s, as the wait
    // begins anew.
    wait2S.Kill();
    if (scaleDone) {
        Highlight(state);
        return;
    }
    wait2S = Engine::DelayedCall(kScaleWaitSeconds, [this, state] {
        // From here on step changes highlight at once, until OnFishishNail clears the flag for the
        // next zoom.
        scaleDone = true;
        Highlight(state);
    });
}

void StepNailItemUI::Highlight(EIngameState state) {
    // Ends the earlier blink before loop is overwritten, or two could run at once. Passing true
    // finishes it at its end value, so the layer is not left part-way through a tint. Steps
    // without a case below stop the blink but leave the layers as they are.
    loop.Kill(true);
    switch (state) {
        case EIngameState::Drawing:
            ShowLayers(false, false, false);
            BlinkMaterial(paintableMaterial);
            break;
        case EIngameState::Pattern:
            ShowLayers(true, false, false);
            BlinkMaterial(patternMaterial);
            break;
        case EIngameState::Sticker:
            ShowLayers(true, true, false);
            if (stickerImage) BlinkImage(*stickerImage);
            break;
        case EIngameState::Icon:
            ShowLayers(true, true, true);
            if (iconImage) BlinkImage(*iconImage);
            break;
        default:
            break;
    }
}

// The step's flag and the target must both allow a layer. In the Icon step, a target without a
// sticker shows polish, pattern and icon. The polish has no such condition.
void StepNailItemUI::ShowLayers(bool pattern, bool sticker, bool icon) {
    SetShown(paintableImage, true);
    SetShown(patternImage, pattern && infor.PatternID() != -1);
    SetShown(stickerImage, sticker && infor.StickerID() != -1);
    SetShown(iconImage, icon && infor.IconID() != -1);
}

void StepNailItemUI::BlinkMaterial(const Engine::MaterialPtr& material) {
    if (!material) return;
    // The tween reads its starting colour from the material, so white is set first. Four yoyo
    // loops of 0.5 s go out and back twice, ending on white after 2 s; an odd count would end on
    // the tint.
    material->SetColor(Engine::kColor, Engine::Color::White());
    loop = Engine::Tween::To(
               [material] { return material->GetColor(Engine::kColor); },
               [material](const Engine::Color& c) { material->SetColor(Engine::kColor, c); },
               SpriteFactorySO::White40(), kBlinkSeconds)
               .SetLoops(kBlinkLoops, Engine::LoopType::Yoyo)
               .SetTarget(this);
}

// Unlike BlinkMaterial, this does not reset the colour first, so the blink starts from and returns
// to the image's current colour.
void StepNailItemUI::BlinkImage(Engine::Image& image) {
    loop = Engine::DOColor(image, SpriteFactorySO::White40(), kBlinkSeconds)
               .SetLoops(kBlinkLoops, Engine::LoopType::Yoyo);
}

}  // namespace Game
