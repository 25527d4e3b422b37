/*
 * Moves the brush cap with one tween sequence and shows the brush of the current size in it. Fly
 * lifts the cap out of a bottle and HandUpAt starts it at a screen point; both then go through
 * InsertReturn to the resting place. They share `sequence`, so each kills the running one before
 * it places the cap.
 */
#include "game/ingame/ui/PaintCapUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace Game {

Engine::RectTransform& PaintCapUI::Self() const {
    return transformSelf ? *transformSelf : static_cast<Engine::RectTransform&>(transform());
}

void PaintCapUI::Fly(Engine::Vector3 from) {
    // A sequence left running would go on pulling the cap away from its new start.
    sequence.Kill();
    Engine::RectTransform& self = Self();
    self.SetPosition(from);
    Self().gameObject().SetActive(true);
    self.SetLocalScale({1, 1, 1});
    if (rectMask) {
        rectMask->SetSizeDelta({kMaskWidth, minHeight});
        rectMask->SetLocalEulerAngles({0, 0, 0});
        rectMask->SetLocalScale({1, 1, 1});
    }
    sequence = Engine::Sequence::Create();
    sequence.Append(Engine::DOMoveY(self, from.y + y, yMoveTime));
    if (rectMask) {
        // With yMoveTime 0.4 the mask starts growing at 0.08 and takes 0.32 seconds, so it ends
        // together with the rise.
        const float growFrom = yMoveTime / 5;
        sequence.Insert(growFrom, Engine::DOSizeDelta(*rectMask, {kMaskWidth, maxHeight},
                                                      yMoveTime - growFrom));
    }
    InsertReturn(yMoveTime);
}

void PaintCapUI::HandUpAt(Engine::Vector2 screenPoint) {
    Engine::RectTransform& self = Self();
    self.SetLocalScale({1, 1, 1});
    sequence.Kill();
    self.SetPosition({screenPoint.x, screenPoint.y, 0});
    Self().gameObject().SetActive(true);
    if (rectMask) rectMask->SetLocalEulerAngles({0, 0, kHandUpAngle});
    sequence = Engine::Sequence::Create();
    // Nothing else is scheduled before yMoveTime, so the cap rests at the point for that long,
    // then returns while the mask turns upright.
    InsertReturn(yMoveTime);
    if (rectMask)
        sequence.Insert(yMoveTime, Engine::DOLocalRotate(*rectMask, {0, 0, 0}, kReturnSeconds));
}

void PaintCapUI::InsertReturn(float at) {
    // The target's position is read when the sequence is built; a target that moves during the
    // flight is not followed.
    if (target) sequence.Insert(at, Engine::DOMove(Self(), target->Position(), kReturnSeconds));
    if (rectMask) sequence.Insert(at, Engine::DOScale(*rectMask, kRestMaskScale, kReturnSeconds));
}

void PaintCapUI::Construct(EPaintType paintType, float colorID, bool /*rightColor*/) {
    ShowBrushOfSize();
    for (PaintCapItem* item : {small.Get(), big.Get()}) {
        if (item) item->Construct(paintType, colorID);
    }
}

void PaintCapUI::SetBrushType(EBrushType type) {
    brushType = type;
    ShowBrushOfSize();
}

void PaintCapUI::ShowBrushOfSize() {
    if (small) small->gameObject().SetActive(brushType == EBrushType::Small);
    // A size that is neither Small nor Medium leaves both brushes hidden.
    if (big) big->gameObject().SetActive(brushType == EBrushType::Medium);
}

void PaintCapUI::SetActiveSelf(bool show) {
    Self().gameObject().SetActive(show);
}

void PaintCapUI::DisableAndScale0() {
    Self().gameObject().SetActive(false);
    // The zero scale outlasts the hiding: SetActiveSelf(true) does not undo it, while Fly and
    // HandUpAt set the scale back to 1.
    Self().SetLocalScale({0, 0, 0});
}

bool PaintCapUI::IsShowing() const {
    return Self().gameObject().ActiveSelf();
}

}  // namespace Game
