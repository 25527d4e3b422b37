#pragma once
// The pattern layer of one nail: the tiling of the pattern texture over the nail, and
// which pattern and pattern colour lie on it, for the nail to compare with its target.
// The tiling starts from the root tiling that keeps the texture's texels square on a nail
// taller than it is wide; the free design's slider zooms the pattern about the nail's
// centre or slides it along the nail, a level takes over the tiling stored in its pattern
// material, and a target preview is tiled from a stored pattern scale.
//
// It wakes with the renderer of its own object (the pattern layer's mesh) and that
// object's scale in place. The slider and a level's tiling change the renderer's own
// material; a preview's tiling changes the shared one, which every renderer using it sees.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/data/EDesignType.h"
#include "game/ingame/GuardedWorkState.h"
#include "game/ingame/seams/PatternUISeam.h"

namespace Game {

class PatternUI : public PatternUISeam {
public:
    // The slider's middle: the root tiling, unshifted.
    static constexpr float kDefaultSlider = 0.5f;

    // Set in the scene.
    Engine::Ref<Engine::Renderer> render;
    int nailID = 0;
    EDesignType designType = EDesignType::Nail;

    EWorkState WorkState() const override { return workState.Get(); }
    void SetWorkState(EWorkState value) override { workState.Set(value); }
    EPatternType PatternType() const override { return patternType; }
    void SetPatternType(EPatternType value) override { patternType = value; }
    int PatternID() const override { return patternID; }
    void SetPatternID(int value) { patternID = value; }
    float ColorID() const override { return colorID; }
    void SetColorID(float value) { colorID = value; }
    float SliderValue() const override { return sliderValue; }
    float Input() const { return input; }
    Engine::Vector2 RootScale() const { return rootScale; }

    void Construct(int id, float color) override;
    void Slider(float value) override;
    void ApplyScaleFromOld() override;
    void Scale(const Engine::Material& source) override;
    void SetInput(float value) override;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    // The renderer's own first material; none without a renderer or material.
    Engine::Material* OwnMaterial();

    Engine::Vector2 rootScale{1, 2.1f};
    int patternID = -1;
    float colorID = 0;
    EPatternType patternType = EPatternType::Scale;
    float sliderValue = kDefaultSlider;
    GuardedWorkState workState;
    float input = kDefaultSlider;
};

}  // namespace Game
