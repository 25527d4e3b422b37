/*
 * Runs one tween sequence on a single shared item, so a new Show kills the run in flight before it
 * touches the item. The completed sequence hands over to ResetItem, which undoes the fade, tilt
 * and movement for the next run.
 */
#include "game/ingame/ui/ComboController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"

namespace Game {

void ComboController::Show() {
    if (!item || !item->icon || allIcons.empty()) return;
    sequence.Kill();
    Engine::SpriteRenderer& icon = *item->icon;
    Engine::Transform& t = item->transform();
    icon.SetSprite(allIcons[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(allIcons.size())))]);
    item->gameObject().SetActive(true);
    t.SetLocalScale({0, 0, 0});
    // The heights count from where the item stands in the world when it springs up.
    const float worldY = t.Position().y;
    sequence = Engine::Sequence::Create();
    // Growth and rise start together and the longer growth ends at 0.7 s, the hover at 1.2 s, the
    // hop at 1.4 s and the drop at 1.9 s. The inserted fade and tilt run from 1.2 s to 1.7 s, so
    // the picture is gone before the drop ends.
    sequence.Append(Engine::DOScale(t, 1.0f, kGrowSeconds).SetEase(Engine::Ease::OutElastic))
        .Join(Engine::DOLocalMoveY(t, worldY + kRiseHeight, kRiseSeconds))
        .AppendInterval(kHoverSeconds)
        .Append(Engine::DOLocalMoveY(t, worldY + kHopHeight, kHopSeconds))
        .Append(Engine::DOLocalMoveY(t, worldY + kDropHeight, kDropSeconds))
        .Insert(kFadeAt, Engine::DOFade(icon, 0, kFadeSeconds))
        .Insert(kFadeAt, Engine::DOLocalRotate(t, {0, 0, kTiltDegrees}, kFadeSeconds))
        .OnComplete([this] { ResetItem(); });
}

void ComboController::ResetItem() {
    if (!item) return;
    if (item->icon) item->icon->SetColor(Engine::Color::White());
    Engine::Transform& t = item->transform();
    t.SetLocalScale({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalPosition({0, 0, 0});
}

}  // namespace Game
