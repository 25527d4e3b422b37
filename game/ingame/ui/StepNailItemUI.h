#pragma once
// One nail of the five-nail overview: the target design of its nail drawn with interface
// images (shape, polish, pattern, sticker, icon, shadow, shine). While its nail is worked
// on, the layer of the current step blinks.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"
#include "game/data/NailLevelInfor.h"
#include "game/data/UIWorldClamp.h"
#include "game/ingame/EWorkingState.h"

namespace Game {

class StepNailItemUI : public MessengerBehaviour {
public:
    // The zoom of the miniature onto a nail, waited for before the first highlight.
    static constexpr float kScaleWaitSeconds = 1.5f;
    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr int kBlinkLoops = 4;
    static constexpr float kFinishVFXSeconds = 0.5f;

    // Set in the scene.
    int id = 0;
    Engine::Ref<Engine::Transform> finishVFXTrans;  // may be absent
    Engine::Ref<Engine::Image> shapeImage;
    Engine::Ref<Engine::Image> paintableImage;
    Engine::Ref<Engine::Image> patternImage;
    Engine::Ref<Engine::Image> stickerImage;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Image> shadownImage;
    Engine::Ref<Engine::Image> shiningImage;
    Engine::Ref<Engine::Image> maskImage;
    Engine::Ref<Engine::GameObject> container;

    EWorkingState WorkingState() const { return workingState; }
    void SetWorkingState(EWorkingState value) { workingState = value; }
    bool ScaleDone() const { return scaleDone; }
    const Engine::MaterialPtr& PaintableMaterial() const { return paintableMaterial; }
    const Engine::MaterialPtr& PatternMaterial() const { return patternMaterial; }

    // Draws `target` on the miniature nail of shape `mask`.
    void Construct(const NailLevelInfor& target, const Engine::SpritePtr& mask);
    // The shape images take the mask.
    void SetMash(const Engine::SpritePtr& mask);
    void ShowFinishVFX();

    void AddListener() override;
    void RemoveListener() override;
    void OnFishishNail(int nailIndex);
    void OnChangeStep(EIngameState state);

protected:
    void OnDestroy() override;

private:
    void ShowDecal(Engine::Image& image, int decalID, const StickerObjectInfor& placement,
                   const UIWorldClamp& clamp);
    void Highlight(EIngameState state);
    // Shows the layers up to the one of the step; the target's missing layers stay hidden.
    void ShowLayers(bool pattern, bool sticker, bool icon);
    void BlinkMaterial(const Engine::MaterialPtr& material);
    void BlinkImage(Engine::Image& image);

    EWorkingState workingState = EWorkingState::None;
    bool scaleDone = false;
    NailLevelInfor infor;
    Engine::MaterialPtr paintableMaterial;
    Engine::MaterialPtr patternMaterial;
    Engine::Tween loop;
    Engine::Tween wait2S;
};

}  // namespace Game
