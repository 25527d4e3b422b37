#pragma once
// One nail of the hand or foot set: a stack of layers with the step components that work
// on them, a tap target and a blinking marker. It walks through its own steps (paint,
// pattern, sticker, icons, done) following the ingame state the driver broadcasts, picks
// the next step from its target design, compares the player's pattern with the target,
// applies the chosen polish, pattern, colour, sticker and icon to its layers, and in the
// level mode swaps the painted polish for the target's ready-made material once the
// polish step is over. Only the nail the driver has made Working reacts to the steps.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/paint/Paintable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"
#include "game/data/EPaintType.h"
#include "game/data/NailLevelInfor.h"
#include "game/data/PatternHomeItemSO.h"
#include "game/ingame/ENailStepState.h"
#include "game/ingame/EWorkingState.h"
#include "game/ingame/IClickable.h"
#include "game/ingame/NailLayer.h"
#include "game/ingame/seams/DecalUISeam.h"
#include "game/ingame/seams/PaintableUISeam.h"
#include "game/ingame/seams/PatternUISeam.h"

namespace Game {

class Nail : public MessengerBehaviour, public IClickable {
public:
    // The marker blinks this long on, then this long off.
    static constexpr float kBlinkSeconds = 5;
    // Spacing of the steps when a nail runs through all of them.
    static constexpr float kCallFinishStepSeconds = 0.1f;

    // Set in the scene.
    Engine::Ref<Engine::BoxCollider2D> colliderSelf;
    Engine::Ref<Engine::GameObject> vfxTarget;
    Engine::Ref<NailLayer> shapeLayer, paintAbleLayer, patternLayer, sickerLayer, iconsLayer,
        shadownLayer, shiningLayer;
    Engine::Ref<Engine::Paintable> paintable;
    Engine::Ref<PatternUISeam> patternUI;
    Engine::Ref<DecalUISeam> stickerUI;
    Engine::Ref<DecalUISeam> iconsUI;
    Engine::Ref<PaintableUISeam> paintableUI;
    Engine::Ref<Engine::SpriteMask> spriteMask;
    int id = 0;

    EWorkingState WorkingState() const { return workingState; }
    void SetWorkingState(EWorkingState value) { workingState = value; }
    const Engine::SpritePtr& Mask() const { return mask; }
    const NailLevelInfor& LevelInfor() const { return levelInfor; }
    void SetLevelInfor(const NailLevelInfor& value) { levelInfor = value; }
    ENailStepState CurrentStepState() const { return currentStepState; }
    int ID() const { return id; }
    float ColorID() const { return colorID; }
    EPaintType PaintType() const { return paintType; }
    PatternUISeam* PatternUI() const { return patternUI.Get(); }
    DecalUISeam* StickerUI() const { return stickerUI.Get(); }
    DecalUISeam* IconsUI() const { return iconsUI.Get(); }
    NailLayer* ShapeLayer() const { return shapeLayer.Get(); }
    NailLayer* PaintAbleLayer() const { return paintAbleLayer.Get(); }
    NailLayer* PatternLayer() const { return patternLayer.Get(); }
    NailLayer* SickerLayer() const { return sickerLayer.Get(); }
    NailLayer* ShadownLayer() const { return shadownLayer.Get(); }
    NailLayer* ShiningLayer() const { return shiningLayer.Get(); }

    void AddListener() override;
    void RemoveListener() override;

    // The step machine.
    void OnStepChange(EIngameState ingameState);
    void OnSelectPaint(EPaintType type, float color, bool rightColor);
    void OnSelectPattern(int patternID);
    void OnSelectColor(float color);
    void OnSelectSticker(int stickerID);
    void OnSelectIcon(int iconID);
    void OnSlider(float value);
    // A new nail shape on every layer but the shine, whatever the nail's role.
    void ChangeMask(Engine::SpritePtr sprite);

    // A tap on the nail.
    void OnClick() override;
    // The step at which the nail stands, as an ingame state.
    EIngameState GetCurentStep() const;
    // The next step after `current` that the target needs.
    ENailStepState GetNextState(ENailStepState current) const;
    // Prepares the target sticker and icon of a level nail.
    void ConstructLevel();
    // Shows a target design on the nail.
    void ShowPreview(const NailLevelInfor& target);
    // The marker blinks until stopped, unless the nail is done.
    void PlayVFXTarget();
    void ForceStopVFXTarget();
    // Runs through every step in a row.
    void CallFinish();
    // A Working nail stops being the one worked on, where it stands (another nail has
    // been selected): its open steps go back to rest, what is done stays, and it takes
    // taps again. The set does not move.
    void StandDown();

protected:
    void OnDestroy() override;

private:
    void SetCurrentStepState(ENailStepState value);
    // The states of the four step components, each set by its guarded rule.
    void SetStepStates(EWorkState polish, EWorkState pattern, EWorkState sticker, EWorkState icons);
    void ShowComponent(Engine::Component* component, bool show);
    void ApplyPaintable();
    void AddMaterial();
    void CheckPattern();
    void FillNextState();
    void Acknowledge();
    void ShowTwinkle();
    void Finish();
    // The step components go back to rest; a placed sticker or icon stays shown.
    void LeaveSteps();
    void Pause();
    void TutorialBookkeeping();
    Engine::TexturePtr MaskTexture() const;
    Engine::Routine IEBlink();
    Engine::Routine IECallFinish();

    EWorkingState workingState = EWorkingState::None;
    ENailStepState currentStepState = ENailStepState::None;
    Engine::SpritePtr mask;
    NailLevelInfor levelInfor;
    EPaintType paintType = EPaintType::Glossy;
    float colorID = 0;
    const PatternHomeItemSO* patternItem = nullptr;  // an item of the catalog
    float colorIDG = 0;
    Engine::RoutineHandle blink;
};

}  // namespace Game
