#pragma once
// The brush cap: the small polish brush drawn out of the chosen bottle, waiting beside
// the nail and coming back there after each stroke. It shows the brush of the current
// size (none for the eraser) in the current polish. It lives on the interface canvas,
// whose world units are screen pixels. The component stays on an active object so that
// it can be found while the cap (transformSelf, a child) is hidden.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "game/data/EPaintType.h"
#include "game/ingame/EBrushType.h"
#include "game/ingame/seams/PaintCapUISeam.h"
#include "game/ingame/ui/PaintCapItem.h"

namespace Game {

class PaintCapUI : public PaintCapUISeam {
public:
    static constexpr float kMaskWidth = 48.86f;
    static constexpr float kReturnSeconds = 0.25f;
    static constexpr float kRestMaskScale = 2;
    static constexpr float kHandUpAngle = -127.5f;

    // The brush cap of the loaded scenes, or none.
    static PaintCapUI* Instance() { return Engine::FindObjectOfType<PaintCapUI>(); }

    // Set in the scene.
    Engine::Ref<PaintCapItem> small, big;
    Engine::Ref<Engine::RectTransform> transformSelf;
    Engine::Ref<Engine::Transform> target;
    float minHeight = 69.8f;
    float maxHeight = 126;
    Engine::Ref<Engine::RectTransform> rectMask;
    float y = 200;
    float yMoveTime = 0.4f;

    EBrushType BrushType() const { return brushType; }

    void Fly(Engine::Vector3 from) override;
    void HandUpAt(Engine::Vector2 screenPoint) override;
    void Construct(EPaintType paintType, float colorID, bool rightColor);
    void SetBrushType(EBrushType type);
    void SetActiveSelf(bool show);
    void DisableAndScale0() override;
    bool IsShowing() const override;

protected:
    void OnDestroy() override { sequence.Kill(); }
    bool WantsFrameCalls() const override { return false; }

private:
    // The cap that moves and shows: transformSelf, or its own rectangle without one.
    Engine::RectTransform& Self() const;
    void ShowBrushOfSize();
    // The moves back to the resting place, at `at` seconds into the sequence.
    void InsertReturn(float at);

    Engine::Sequence sequence;
    EBrushType brushType = EBrushType::Medium;
};

}  // namespace Game
