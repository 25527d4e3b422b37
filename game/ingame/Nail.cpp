/*
 * Takes one nail through the polish, pattern, sticker and icon steps and puts the result on its
 * layers. ChangeStep broadcasts arrive in OnStepChange, which sets the work state and visibility
 * of the step components, and the choice broadcasts arrive in the OnSelect handlers, which change
 * materials and decals. When a level's step is met, FillNextState asks IngameManager to move on,
 * and the next ChangeStep comes back here. The step and choice handlers act only while
 * workingState is Working, so a broadcast heard by several nails changes just the one being worked
 * on. In a level the choices are compared with levelInfor and finished steps are replaced by its
 * authored materials; a free design has no target to meet.
 */
#include "game/ingame/Nail.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Shader.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/EBrushType.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/IG_VFX.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/LevelMode.h"
#include "game/ingame/seams/ComboControllerSeam.h"
#include "game/ingame/seams/PaintCapUISeam.h"
#include "game/popups/PopupInternet.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::LAudioManager;
using LFramework::Messenger;

namespace {

// The position sent along when a tutorial hint is closed, where no place on screen is needed.
constexpr Engine::Vector3 kZero{0, 0, 0};

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Each entry here needs its twin in RemoveListener with the same event, argument types and
// handler; an entry left behind would keep a callback bound to this nail.
void Nail::AddListener() {
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep, {this, &Nail::OnStepChange});
    Messenger::AddListener<EPaintType, float, bool>(GameEvent::SelectPaint,
                                                    {this, &Nail::OnSelectPaint});
    Messenger::AddListener<int>(GameEvent::SelectPattern, {this, &Nail::OnSelectPattern});
    Messenger::AddListener<float>(GameEvent::SelectColor, {this, &Nail::OnSelectColor});
    Messenger::AddListener<int>(GameEvent::SelectSticker, {this, &Nail::OnSelectSticker});
    Messenger::AddListener<int>(GameEvent::SelectIcon, {this, &Nail::OnSelectIcon});
    Messenger::AddListener<float>(GameEvent::Slider, {this, &Nail::OnSlider});
    Messenger::AddListener<Engine::SpritePtr>(GameEvent::ChangeMask, {this, &Nail::ChangeMask});
}

void Nail::RemoveListener() {
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep, {this, &Nail::OnStepChange});
    Messenger::RemoveListener<EPaintType, float, bool>(GameEvent::SelectPaint,
                                                       {this, &Nail::OnSelectPaint});
    Messenger::RemoveListener<int>(GameEvent::SelectPattern, {this, &Nail::OnSelectPattern});
    Messenger::RemoveListener<float>(GameEvent::SelectColor, {this, &Nail::OnSelectColor});
    Messenger::RemoveListener<int>(GameEvent::SelectSticker, {this, &Nail::OnSelectSticker});
    Messenger::RemoveListener<int>(GameEvent::SelectIcon, {this, &Nail::OnSelectIcon});
    Messenger::RemoveListener<float>(GameEvent::Slider, {this, &Nail::OnSlider});
    Messenger::RemoveListener<Engine::SpritePtr>(GameEvent::ChangeMask, {this, &Nail::ChangeMask});
}

// IEBlink loops without end, so it is stopped here before the base class does its own tear-down.
void Nail::OnDestroy() {
    StopCoroutine(blink);
    MessengerBehaviour::OnDestroy();
}

// ---- steps ----

void Nail::SetStepStates(EWorkState polish, EWorkState pattern, EWorkState sticker,
                         EWorkState icons) {
    // A nail may lack some of the four components; a missing one is passed over and the others
    // still get their state.
    if (paintableUI) paintableUI->SetWorkState(polish);
    if (patternUI) patternUI->SetWorkState(pattern);
    if (stickerUI) stickerUI->SetWorkState(sticker);
    if (iconsUI) iconsUI->SetWorkState(icons);
}

// Switches the component's whole game object, so whatever else sits on that object appears or
// disappears with it. Null is accepted.
void Nail::ShowComponent(Engine::Component* component, bool show) {
    if (component) component->gameObject().SetActive(show);
}

// Applies the change of step once: a repeated value returns before it touches components or the
// tutorial. Paint returns early because it is the step the drawing hint belongs to; every other
// new value, None and Done included, closes that hint. None and Done leave the work states and
// visibility to the caller.
void Nail::SetCurrentStepState(ENailStepState value) {
    if (value == currentStepState) return;
    currentStepState = value;
    constexpr EWorkState kNone = EWorkState::None, kWorking = EWorkState::Working;
    if (value == ENailStepState::Paint) {
        SetStepStates(kWorking, kNone, kNone, kNone);
        ShowComponent(stickerUI.Get(), false);
        ShowComponent(iconsUI.Get(), false);
        return;
    }
    // Leaving the paint step closes the drawing hint.
    if (!DataMain::IsDoneTutorial(ETutotialPosition::DrawFingle)) {
        Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::DrawFingle, kZero, false);
        // The done flag makes this a one-time action; later step changes skip the block.
        DataMain::SetDoneTutorial(ETutotialPosition::DrawFingle);
    }
    switch (value) {
        case ENailStepState::Pattern:
            SetStepStates(kNone, kWorking, kNone, kNone);
            ShowComponent(stickerUI.Get(), false);
            ShowComponent(iconsUI.Get(), false);
            break;
        case ENailStepState::Sticker:
            SetStepStates(kNone, kNone, kWorking, kNone);
            ShowComponent(stickerUI.Get(), true);
            ShowComponent(iconsUI.Get(), false);
            break;
        case ENailStepState::Icons:
            SetStepStates(kNone, kNone, kNone, kWorking);
            ShowComponent(stickerUI.Get(), true);
            ShowComponent(iconsUI.Get(), true);
            break;
        default:
            break;
    }
}

void Nail::OnStepChange(EIngameState ingameState) {
    // ChangeStep goes to every listening nail; those that are idle or locked must not follow the
    // selected nail's steps.
    if (workingState != EWorkingState::Working) return;
    const bool level = IsLevelMode();
    // In a level a finished nail cannot be reopened by a later broadcast. A free design may return
    // to an earlier step.
    if (level && currentStepState == ENailStepState::Done) return;
    // The state of a step already passed.
    const EWorkState passed = level ? EWorkState::Done : EWorkState::None;
    constexpr EWorkState kNone = EWorkState::None, kWorking = EWorkState::Working;
    switch (ingameState) {
        case EIngameState::Drawing:
            SetCurrentStepState(ENailStepState::Paint);
            // Repeated after SetCurrentStepState because that call does nothing when the nail is
            // already in the Paint step.
            SetStepStates(kWorking, kNone, kNone, kNone);
            ShowComponent(paintableUI.Get(), true);
            // The state is read back after Working was set: polish that still reports Done needs
            // no more painting, so the nail moves straight on.
            if (level && paintableUI && paintableUI->WorkState() == EWorkState::Done) {
                FillNextState();
                ShowTwinkle();
            }
            break;
        case EIngameState::Pattern:
            SetCurrentStepState(ENailStepState::Pattern);
            // Must follow SetCurrentStepState, which sets the other components to None. In the
            // reverse order the Done given to the polish in a level would be wiped out again.
            SetStepStates(passed, kWorking, kNone, kNone);
            ShowComponent(patternUI.Get(), true);
            if (!level) break;
            // The player's painted strokes give way here to the level's authored polish, so small
            // gaps in the painting do not remain under the pattern.
            ApplyPaintable();
            // An ID of -1 means that the level has no pattern for this nail, so there is nothing
            // to choose and the step is left at once.
            if (levelInfor.PatternID() == -1 ||
                (patternUI && patternUI->WorkState() == EWorkState::Done))
                FillNextState();
            Acknowledge();
            break;
        case EIngameState::Sticker:
            SetCurrentStepState(ENailStepState::Sticker);
            SetStepStates(passed, passed, kWorking, kNone);
            ShowComponent(stickerUI.Get(), true);
            // Only one of the two decal components is available at a time: the sticker here, the
            // icon in the Icon step, so handling one does not disturb the other.
            if (stickerUI) stickerUI->SetAvailableState(EAvailableState::True);
            if (iconsUI) iconsUI->SetAvailableState(EAvailableState::False);
            if (!level) break;
            // The chosen pattern is replaced by the level's authored one. The mask is set after
            // the material so that the new material is cut to the nail's present shape.
            if (patternLayer) {
                patternLayer->ChangeMaterial(levelInfor.PatternMaterial());
                patternLayer->ChangeMask(MaskTexture());
            }
            // GetNextState passes over a step whose ID is -1, so a nail without a pattern can come
            // here straight from Paint without the polish swap of the Pattern case. The last
            // branch makes up for it. With pattern -1 and sticker 7, the swap happens here.
            if (levelInfor.StickerID() == -1 ||
                (stickerUI && stickerUI->WorkState() == EWorkState::Done))
                FillNextState();
            else if (levelInfor.PatternID() == -1)
                ApplyPaintable();
            Acknowledge();
            break;
        case EIngameState::Icon:
            SetCurrentStepState(ENailStepState::Icons);
            SetStepStates(passed, passed, passed, kWorking);
            ShowComponent(iconsUI.Get(), true);
            if (stickerUI) stickerUI->SetAvailableState(EAvailableState::False);
            if (iconsUI) iconsUI->SetAvailableState(EAvailableState::True);
            if (!level) break;
            // The same catch-up for a nail that has neither pattern nor sticker: with IDs -1, -1
            // and icon 5, the nail goes from Paint to Icons and the authored polish is applied
            // here. When the icon is -1 as well, Finish applies it.
            if (levelInfor.IconID() == -1 || (iconsUI && iconsUI->WorkState() == EWorkState::Done))
                FillNextState();
            else if (levelInfor.StickerID() == -1 && levelInfor.PatternID() == -1)
                ApplyPaintable();
            Acknowledge();
            break;
        case EIngameState::Finish:
            SetCurrentStepState(ENailStepState::Done);
            SetStepStates(passed, passed, passed, passed);
            if (iconsUI) iconsUI->SetAvailableState(EAvailableState::False);
            Finish();
            break;
        case EIngameState::Pause:
            // Going to None through SetCurrentStepState also closes the drawing hint, which
            // StandDown avoids on purpose.
            SetCurrentStepState(ENailStepState::None);
            Pause();
            break;
        case EIngameState::None:
            SetStepStates(kNone, kNone, kNone, kNone);
            // A free design keeps its components visible in the None state; a level hides all
            // four.
            if (!level) break;
            ShowComponent(paintableUI.Get(), false);
            ShowComponent(patternUI.Get(), false);
            ShowComponent(iconsUI.Get(), false);
            ShowComponent(stickerUI.Get(), false);
            break;
        default:
            SetStepStates(kNone, kNone, kNone, kNone);
            break;
    }
    if (colliderSelf) {
        colliderSelf->SetEnabled(ingameState == EIngameState::Finish ||
                                 ingameState == EIngameState::Pause ||
                                 ingameState == EIngameState::None);
    }
}

void Nail::Finish() {
    if (IngameManager* driver = IngameManager::Instance()) driver->FishishNail(id);
    // From here on the step and choice handlers ignore broadcasts, and in a level OnClick no
    // longer selects the nail.
    workingState = EWorkingState::Lock;
    ShowTwinkle();
    if (ComboControllerSeam* combo = ComboControllerSeam::Find()) combo->Show();
    // A nail with polish alone has no later step in which the painted strokes could be exchanged
    // for the authored polish, so it is done at the finish.
    if (levelInfor.IconID() == -1 && levelInfor.StickerID() == -1 && levelInfor.PatternID() == -1)
        ApplyPaintable();
    LAudioManager::playSound(LAudioManager::finish_one);
    LAudioManager::playSound(LAudioManager::yoohoo);
}

// Shared by Pause and StandDown. It ends the work on the components but leaves workingState and
// currentStepState to the caller. In a free design the decals are simply shown and keep their work
// state.
void Nail::LeaveSteps() {
    if (paintableUI) paintableUI->SetWorkState(EWorkState::None);
    if (patternUI) patternUI->SetWorkState(EWorkState::None);
    if (!IsLevelMode()) {
        ShowComponent(stickerUI.Get(), true);
        ShowComponent(iconsUI.Get(), true);
        return;
    }
    // A placed sticker or icon stays on the nail.
    for (DecalUISeam* decal : {stickerUI.Get(), iconsUI.Get()}) {
        if (!decal) continue;
        // The state is read back after the reset, so a decal that holds on to Done is recognised
        // as placed and shown. One that does not is left as it was, not hidden.
        decal->SetWorkState(EWorkState::None);
        if (decal->WorkState() == EWorkState::Done) ShowComponent(decal, true);
    }
}

void Nail::Pause() {
    LeaveSteps();
    if (IngameManager* driver = IngameManager::Instance()) driver->PauseDeasign();
    // Cleared before the broadcast, so this nail's own OnStepChange returns at once. Otherwise the
    // None case would hide, in a level, the decals that LeaveSteps has just shown.
    workingState = EWorkingState::None;
    Messenger::Broadcast(GameEvent::ChangeStep, EIngameState::None);
}

// Lets go of the nail quietly: unlike Pause it neither tells the driver nor broadcasts a step, so
// the selection that replaces it is not disturbed. A locked or idle nail is left as it is.
void Nail::StandDown() {
    if (workingState != EWorkingState::Working) return;
    // Only the step is reset: the hints of the guided design belong to the new selection.
    currentStepState = ENailStepState::None;
    LeaveSteps();
    workingState = EWorkingState::None;
    // Pause gets its collider back at the end of OnStepChange; this path does not go through there
    // and must enable it itself.
    if (colliderSelf) colliderSelf->SetEnabled(true);
}

// The nail does not choose its own next step; it asks the driver, whose broadcast then returns
// through OnStepChange. Without a driver nothing moves.
void Nail::FillNextState() {
    if (IngameManager* driver = IngameManager::Instance()) driver->FillNextState();
}

// Called on entering Pattern, Sticker and Icon in a level, so it rewards the step just completed
// rather than the one beginning.
void Nail::Acknowledge() {
    LAudioManager::playSound(LAudioManager::finish_one);
    ShowTwinkle();
}

void Nail::ShowTwinkle() {
    if (IG_VFX* vfx = IG_VFX::Instance())
        vfx->ShowVFX(EVFXName::FinishStepTwinkle, transform().Position(), nullptr);
}

// Works out where to resume from the components' work states, looking at the latest step first, so
// a later Done outweighs an earlier one that is not. Polish done alone gives Pattern; polish,
// pattern and sticker done give Icon in a level. A free design ignores the decals and goes no
// further than Sticker. A missing component counts as not done.
EIngameState Nail::GetCurentStep() const {
    const auto done = [](const auto& component) {
        return component && component->WorkState() == EWorkState::Done;
    };
    const EIngameState base = done(patternUI)     ? EIngameState::Sticker
                              : done(paintableUI) ? EIngameState::Pattern
                                                  : EIngameState::Drawing;
    if (!IsLevelMode()) return base;
    if (done(iconsUI)) return EIngameState::Finish;
    if (done(stickerUI)) return EIngameState::Icon;
    return base;
}

// Walks forward until it meets a step the level has content for. From Paint with pattern -1 and
// sticker 7, it passes over Pattern and returns Sticker; with all three IDs at -1 it returns Done.
// None counts as Paint, so the result is never Paint itself. Each pass moves one step on, so the
// loop ends.
ENailStepState Nail::GetNextState(ENailStepState current) const {
    ENailStepState step = current == ENailStepState::None ? ENailStepState::Paint : current;
    for (;;) {
        switch (step) {
            case ENailStepState::Paint:
                if (levelInfor.PatternID() != -1) return ENailStepState::Pattern;
                step = ENailStepState::Pattern;
                break;
            case ENailStepState::Pattern:
                if (levelInfor.StickerID() != -1) return ENailStepState::Sticker;
                step = ENailStepState::Sticker;
                break;
            case ENailStepState::Sticker:
                if (levelInfor.IconID() != -1) return ENailStepState::Icons;
                step = ENailStepState::Icons;
                break;
            default:
                return ENailStepState::Done;
        }
    }
}

// ---- choices ----

void Nail::OnSelectPaint(EPaintType type, float color, bool /*rightColor*/) {
    if (workingState != EWorkingState::Working) return;
    const IngameManager* driver = IngameManager::Instance();
    // The polish type can change only in the Drawing step. In another step the colour is still
    // taken, but the new material keeps the earlier type.
    if (driver && driver->IngameState() == EIngameState::Drawing) paintType = type;
    colorID = color;
    AddMaterial();
}

void Nail::OnSelectPattern(int patternID) {
    if (workingState != EWorkingState::Working) return;
    // Stored before the check, so an unknown ID also clears the earlier choice, and OnSelectColor
    // then only records its colour.
    patternItem = DataFactorySO2::GetPatternByID(patternID);
    if (!patternItem) {
        Engine::Log::Error("nail {}: pattern {} is not in the catalog", id, patternID);
        return;
    }
    if (patternUI) patternUI->SetPatternType(patternItem->PatternType());
    if (patternLayer) {
        const Engine::SpritePtr preview = patternItem->Preview();
        patternLayer->ChangeMain(preview ? preview->texture() : nullptr);
    }
    if (!IsLevelMode() && patternUI) patternUI->ApplyScaleFromOld();
    // Uses the colour last chosen, so colour and pattern may be picked in either order.
    if (patternUI) patternUI->Construct(patternItem->ID(), colorIDG);
    CheckPattern();
}

void Nail::OnSelectColor(float color) {
    if (workingState != EWorkingState::Working) return;
    // Kept even when no pattern is chosen yet; OnSelectPattern hands it to the component later.
    colorIDG = color;
    if (patternLayer) patternLayer->SetFloat(Engine::kColorID, color);
    if (!patternItem) return;
    if (patternUI) patternUI->Construct(patternItem->ID(), colorIDG);
    CheckPattern();
}

void Nail::CheckPattern() {
    // Both numbers must match before the step ends. If the target is pattern 4 in colour 0.25,
    // choosing pattern 4 in 0.5 changes nothing, and picking 0.25 afterwards moves the nail on.
    if (!IsLevelMode() || workingState != EWorkingState::Working || !patternUI) return;
    // Exact equality: the pickers offer the target's very colour number.
    if (patternUI->PatternID() == levelInfor.PatternID() &&
        patternUI->ColorID() == levelInfor.PatternColor())
        FillNextState();
}

void Nail::OnSelectSticker(int stickerID) {
    if (workingState == EWorkingState::Working && stickerUI) stickerUI->OnSelectSprite(stickerID);
}

void Nail::OnSelectIcon(int iconID) {
    if (workingState == EWorkingState::Working && iconsUI) iconsUI->OnSelectSprite(iconID);
}

void Nail::OnSlider(float value) {
    // The slider works on the pattern of a free design only; a level takes the pattern as
    // authored.
    if (workingState == EWorkingState::Working && !IsLevelMode() && patternUI)
        patternUI->Slider(value);
}

// ---- materials ----

Engine::TexturePtr Nail::MaskTexture() const {
    return mask ? mask->texture() : nullptr;
}

void Nail::AddMaterial() {
    // Everything is checked before anything is built, so a nail without its polish parts never
    // ends up with a material that has no paint texture.
    const Engine::Shader* shader = SpriteFactorySO::PaintAbleShader();
    if (!shader || !paintAbleLayer || !paintableUI || !paintable) {
        Engine::Log::Warning("nail {}: no polish layer to add a polish to", id);
        return;
    }
    auto material = Engine::Material::Create(*shader);
    material->SetMainTexture(paintType == EPaintType::Glitter ? SpriteFactorySO::TextureGlitter()
                                                              : SpriteFactorySO::TextureSolid());
    material->SetTexture(Engine::kColorTex, paintType == EPaintType::Glossy
                                                ? SpriteFactorySO::SolidColor()
                                                : SpriteFactorySO::GradientColor());
    material->SetTexture(Engine::kMaskTex, MaskTexture());
    material->SetFloat(Engine::kColorID, colorID);
    // The painted texture only says where polish lies; the gradient ramp or the glitter
    // sparkle that picks the colour column is read from beside it.
    if (paintType == EPaintType::Gradient)
        material->SetTexture(Engine::kPolishTex, SpriteFactorySO::TextureGradient());
    else if (paintType == EPaintType::Glitter)
        material->SetTexture(Engine::kPolishTex, SpriteFactorySO::TextureGlitter());
    // The material has to be added before the paint texture is made: the index below is that of
    // the layer's last material. With four materials after the addition, the texture belongs to
    // index 3.
    paintableUI->AddMaterials(material);

    Engine::PaintableTexture* painted = paintable->AddTexture(paintAbleLayer->MaterialsCount() - 1);
    // Strokes add coverage to an empty texture, whatever the start picture shows.
    painted->SetBaseColor({1, 1, 1, 0});
    if (paintType == EPaintType::Gradient) {
        painted->SetStartPicture(SpriteFactorySO::TextureGradient());
        // Until the first modification the base colour stays transparent; from then on it is
        // white. The callback hangs on the very texture it changes, so the captured pointer is
        // used only when that texture signals.
        painted->modified.Subscribe([painted] { painted->SetBaseColor(Engine::Color::White()); });
    }
    // Comes last, once the base colour and any start picture are set.
    paintable->Reload();
}

// Puts the level's authored polish in place of the player's. The mask follows the material so that
// the new material takes the nail's present shape.
void Nail::ApplyPaintable() {
    if (!paintAbleLayer) return;
    paintAbleLayer->ChangeMaterial(levelInfor.NailMaterial());
    paintAbleLayer->ChangeMask(MaskTexture());
}

// Has no workingState check, so the new shape reaches every listening nail, finished ones
// included. The layers and the paint component take the texture, the sprite mask takes the sprite
// itself, and AddMaterial reads the stored mask for later polishes. An empty sprite gives them a
// null texture.
void Nail::ChangeMask(Engine::SpritePtr sprite) {
    mask = std::move(sprite);
    const Engine::TexturePtr texture = MaskTexture();
    for (NailLayer* layer : {shapeLayer.Get(), paintAbleLayer.Get(), patternLayer.Get(),
                             sickerLayer.Get(), iconsLayer.Get(), shadownLayer.Get()}) {
        if (layer) layer->SetMask(texture);
    }
    if (spriteMask) spriteMask->SetSprite(mask);
    if (paintableUI) paintableUI->SetMask(texture);
}

// ---- level set-up and preview ----

void Nail::ConstructLevel() {
    // Both decals receive their target ID and placement first and are then hidden until their step
    // shows them. An ID of -1 is handed on unchanged.
    if (stickerUI) {
        stickerUI->Construct(levelInfor.StickerID(), levelInfor.StickerInfor());
        ShowComponent(stickerUI.Get(), false);
    }
    if (iconsUI) {
        iconsUI->Construct(levelInfor.IconID(), levelInfor.IconInfor());
        ShowComponent(iconsUI.Get(), false);
    }
}

// Shows a finished design straight from `target`, without steps or work states; levelInfor is not
// read. Pattern and decals with ID -1 are switched off. A decal missing from the catalog is
// switched on but gets no new picture.
void Nail::ShowPreview(const NailLevelInfor& target) {
    if (paintAbleLayer) paintAbleLayer->ChangeMaterial(target.NailMaterial());
    paintType = target.PaintType();
    if (patternLayer) {
        const bool hasPattern = target.PatternID() != -1;
        patternLayer->gameObject().SetActive(hasPattern);
        if (hasPattern) {
            patternLayer->ChangeMaterial(target.PatternMaterial());
            if (patternUI) patternUI->SetInput(target.PatternScale());
        }
    }
    const auto preview = [](DecalUISeam* decal, int decalID, const StickerObjectInfor& at) {
        if (!decal) return;
        decal->gameObject().SetActive(decalID != -1);
        if (decalID == -1) return;
        if (const StickerHomeItemSO* item = DataFactorySO2::GetStickerByID(decalID))
            decal->ShowPreview(item->Preview(), at);
    };
    preview(stickerUI.Get(), target.StickerID(), target.StickerInfor());
    preview(iconsUI.Get(), target.IconID(), target.IconInfor());
}

// ---- tap ----

void Nail::OnClick() {
    const bool level = IsLevelMode();
    if (!PopupInternet::HaveInternet()) {
        PopupInternet::Open(nullptr);
    } else {
        GameStatic::SetSelectNail(true);
        LAudioManager::playSound(LAudioManager::nail_in);
        // A finished nail in a level still answers the tap with its sound, but it is neither
        // selected again nor counted for the tutorial.
        if (level && workingState == EWorkingState::Lock) return;
        if (IngameManager* driver = IngameManager::Instance()) driver->SelectNail(id);
        TutorialBookkeeping();
    }
    // The rest equips a free design: a medium brush, then the first polish on offer, so that the
    // player can paint at once.
    if (level) return;
    if (PaintCapUISeam* cap = PaintCapUISeam::Find()) cap->Fly(kZero);
    Messenger::Broadcast(GameEvent::SelectBrush, EBrushType::Medium);
    const IngameManager* driver = IngameManager::Instance();
    const DataIntent* offer = driver ? driver->DataIntent() : nullptr;
    if (offer && !offer->PaintColorList().empty()) {
        const PaintHomeItemSO& first = *offer->PaintColorList().front();
        // Sent as a broadcast, so it comes back through OnSelectPaint like a choice by the player
        // and adds a material if this nail is Working.
        Messenger::Broadcast(GameEvent::SelectPaint, first.PaintType(), first.ColorID(), false);
    }
}

// Closes the hint that pointed at the tapped nail and marks it done, unless the nail is already in
// the saved list of finished ones. Nails 1 to 4 also send an analytics event; nail 0 returns
// before that.
void Nail::TutorialBookkeeping() {
    if (Contains(DataMain::FinishTotalNail(), id)) return;
    if (id == 0) {
        Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::IngameClickFingle0, kZero,
                             false);
        DataMain::SetDoneTutorial(ETutotialPosition::IngameClickFingle0);
        return;
    }
    constexpr ETutotialPosition kPositions[] = {
        ETutotialPosition::IngameClickFingle1, ETutotialPosition::IngameClickFingle2,
        ETutotialPosition::IngameClickFingle3, ETutotialPosition::IngameClickFingle4};
    // Keeps the index below within the four entries: nail 1 reads entry 0 and nail 4 reads entry
    // 3.
    if (id < 1 || id > 4) return;
    if (id == 1) DataMain::FinishNail(1);
    const ETutotialPosition position = kPositions[id - 1];
    Messenger::Broadcast(GameEvent::Tutorial, position, kZero, false);
    DataMain::SetDoneTutorial(position);
    AnalyticsEvents::CompleteTutorial(position);
}

// ---- marker and run-through ----

void Nail::PlayVFXTarget() {
    if (currentStepState == ENailStepState::Done || !vfxTarget) return;
    // A blink already running is stopped first; two loops out of phase would switch the same
    // marker against each other.
    StopCoroutine(blink);
    blink = StartCoroutine(IEBlink());
}

void Nail::ForceStopVFXTarget() {
    StopCoroutine(blink);
    // The loop may have been stopped in its visible half, so the marker has to be hidden
    // explicitly.
    if (vfxTarget) vfxTarget->SetActive(false);
}

// One full blink lasts twice kBlinkSeconds. The loop has no exit of its own and runs until
// StopCoroutine. The marker is tested again after each wait, since other code runs in between.
Engine::Routine Nail::IEBlink() {
    for (;;) {
        if (vfxTarget) vfxTarget->SetActive(true);
        co_await Engine::WaitForSeconds{kBlinkSeconds};
        if (vfxTarget) vfxTarget->SetActive(false);
        co_await Engine::WaitForSeconds{kBlinkSeconds};
    }
}

void Nail::CallFinish() {
    StartCoroutine(IECallFinish());
}

Engine::Routine Nail::IECallFinish() {
    // Set by hand, because OnStepChange ignores a nail that is not Working and this run does not
    // begin with a tap.
    workingState = EWorkingState::Working;
    for (EIngameState step : {EIngameState::Drawing, EIngameState::Pattern, EIngameState::Sticker,
                              EIngameState::Icon, EIngameState::Finish}) {
        co_await Engine::WaitForSeconds{kCallFinishStepSeconds};
        // Called directly instead of through a broadcast, so the run steps this nail alone. Once
        // Finish has locked the nail, any steps left in the list pass without effect.
        OnStepChange(step);
    }
    // Leaves the nail idle, replacing the Lock that Finish has set.
    workingState = EWorkingState::None;
}

}  // namespace Game
