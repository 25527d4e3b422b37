#include "game/ingame/ui/PickerCellView.h"

#include "engine/tween/TransformTweens.h"

namespace Game {

void PickerCellView::ResetLook(bool right, bool selected) {
    if (right && !selected) return;
    sequence.Kill();
    sequence = {};
    if (body) body->SetLocalScale({1, 1, 1});
}

void PickerCellView::ShowMarks(bool right, bool selected) {
    const bool marked = right && !selected;
    for (const Engine::Ref<Engine::GameObject>& glow : glows) {
        if (glow) glow->SetActive(marked);
    }
    // A pulse that already runs goes on: restarted, it would swell from wherever the body
    // is at the moment and barely move.
    if (marked && !sequence.IsActive()) Pulse();
}

void PickerCellView::Pulse() {
    sequence.Kill();
    if (!body) return;
    body->SetLocalScale({1, 1, 1});
    sequence = Engine::Sequence::Create();
    sequence.Append(
        Engine::DOScale(*body, kPulseScale, kPulseSeconds).SetEase(Engine::Ease::OutBack));
    sequence.SetLoops(-1, Engine::LoopType::Yoyo).SetTarget(&gameObject());
}

}  // namespace Game
