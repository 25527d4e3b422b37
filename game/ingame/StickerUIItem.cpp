/*
 * Runs the draggable decal: Choose gives it a sprite, a touch area and the half size that
 * IsOutsize later measures with, and the end of a gesture is passed on to the hand-up receiver.
 * Start ties it to the gesture and OnDestroy unties it.
 */
#include "game/ingame/StickerUIItem.h"

#include <cmath>

#include "engine/ui/EventSystem.h"

namespace Game {

namespace {
// Sprite returns a reference, so the empty answer needs an object that outlives the call.
const Engine::SpritePtr kNoSprite;
}

void StickerUIItem::Start() {
    if (!gesture) return;
    // Kept apart from `gesture` so that OnDestroy unsubscribes from the very object subscribed to,
    // even if that field changes.
    subscribed_ = gesture;
    ended_ = gesture->ended.Subscribe([this] { OnGestureEnded(); });
    // A finger on the screen's controls (the strip, the buttons) is theirs.
    gesture->SetPressFilter([](Engine::Vector2 screen) {
        return !Engine::EventSystem::Current().IsPointerOverUI(screen);
    });
}

void StickerUIItem::OnDestroy() {
    if (subscribed_) subscribed_->ended.Unsubscribe(ended_);
}

void StickerUIItem::OnGestureEnded() {
    if (handUpOwner_ && handUp_) handUp_->OnHandUp();
}

void StickerUIItem::Choose(const Engine::SpritePtr& sprite) {
    if (belowSprite) belowSprite->SetSprite(sprite);
    if (aboveSprite) aboveSprite->SetSprite(sprite);
    if (selfCollider) {
        selfCollider->SetEnabled(true);
        selfCollider->SetSize(kTouchAreaSize);
    }
    const Engine::Rect bounds = sprite ? sprite->Bounds() : Engine::Rect{};
    realHalfSize = {bounds.width / 2, bounds.height / 2};
}

void StickerUIItem::ClearSprite() {
    if (belowSprite) belowSprite->SetSprite(nullptr);
    if (aboveSprite) aboveSprite->SetSprite(nullptr);
}

const Engine::SpritePtr& StickerUIItem::Sprite() const {
    return aboveSprite ? aboveSprite->sprite() : kNoSprite;
}

// Clear of the mask on one axis is enough. With a half width of 0.5 at scale 2 and a mask half
// width of 0.8, x must pass 1.8; touching edges still count as inside.
bool StickerUIItem::IsOutsize() const {
    const Engine::Vector3 position = transform().LocalPosition();
    const Engine::Vector3 scale = transform().LocalScale();
    const Engine::Vector2 h{realHalfSize.x * scale.x, realHalfSize.y * scale.y};
    const Engine::Vector2& m = realHalfMaskSize;
    return std::abs(position.x) > h.x + m.x || std::abs(position.y) > h.y + m.y;
}

StickerObjectInfor StickerUIItem::Placement() const {
    return {transform().LocalEulerAngles().z, transform().LocalPosition(),
            transform().LocalScale()};
}

}  // namespace Game
