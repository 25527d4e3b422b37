#pragma once
// What a nail and the ingame driver ask of the nail's pattern component (PatternUI, on
// the pattern layer): the pattern step's work state, the pattern and colour on the nail,
// and the tiling of the pattern texture. PatternUI derives from this.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/data/EPatternType.h"
#include "game/ingame/EWorkState.h"

namespace Game {

class PatternUISeam : public Engine::Component {
public:
    virtual EWorkState WorkState() const = 0;
    // The guarded set (GuardedWorkState).
    virtual void SetWorkState(EWorkState value) = 0;

    virtual EPatternType PatternType() const = 0;
    virtual void SetPatternType(EPatternType value) = 0;
    virtual int PatternID() const = 0;
    virtual float ColorID() const = 0;
    // Remembers the pattern and colour on the nail.
    virtual void Construct(int patternID, float colorID) = 0;
    // A slider value in 0..1 zooms or slides the pattern (free design).
    virtual void Slider(float value) = 0;
    // The slider value last applied to this nail's pattern (free design).
    virtual float SliderValue() const = 0;
    // The new pattern takes the slider setting of the one before.
    virtual void ApplyScaleFromOld() = 0;
    // Takes over the main-texture scale and offset of a level's pattern material.
    virtual void Scale(const Engine::Material& source) = 0;
    // The tiling of a target preview from a stored pattern scale.
    virtual void SetInput(float value) = 0;
};

}  // namespace Game
