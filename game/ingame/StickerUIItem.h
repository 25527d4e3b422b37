#pragma once
// The decal the player handles: the chosen sticker or icon drawn twice (an under-layer
// and the decal itself), a wide touch area, and the gesture that drags, turns and sizes
// it. When the player lets go it tells its owner, who judges the placement. It also says
// whether it has been dropped clear of the nail.
#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/gesture/TransformGesture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/StickerObjectInfor.h"
#include "game/ingame/IHandUp.h"

namespace Game {

class StickerUIItem : public Engine::Component {
public:
    // The touch area, in the decal's own units: much larger than the decal, so that a
    // finger anywhere over the zoomed nail takes hold of it.
    static constexpr Engine::Vector2 kTouchAreaSize{15, 15};

    // Set in the scene.
    Engine::Ref<Engine::GameObject> belowObject, aboveObject;
    Engine::Ref<Engine::SpriteRenderer> belowSprite, aboveSprite;
    Engine::Ref<Engine::BoxCollider2D> selfCollider;
    Engine::Ref<Engine::TransformGesture> gesture;
    // Half the decal sprite's size before scaling, and half the nail mask's size.
    Engine::Vector2 realHalfSize{0, 0};
    Engine::Vector2 realHalfMaskSize{0, 0};

    template <class T>
    requires std::derived_from<T, Engine::Component> && std::derived_from<T, IHandUp>
    void SetHandUp(T* owner) {
        handUpOwner_ = owner;
        handUp_ = owner;
    }

    // Shows `sprite` (none: nothing) on both renderers and switches the touch area on.
    void Choose(const Engine::SpritePtr& sprite);
    void ClearSprite();
    const Engine::SpritePtr& Sprite() const;
    // The decal's box no longer overlaps the mask's box at all.
    bool IsOutsize() const;
    // Where it lies in the decal space, its rotation in 0..360 degrees.
    StickerObjectInfor Placement() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnGestureEnded();

    Engine::Ref<Engine::Component> handUpOwner_;
    IHandUp* handUp_ = nullptr;  // handUpOwner_ seen through its interface
    Engine::Ref<Engine::TransformGesture> subscribed_;
    Engine::ConnectionId ended_ = 0;
};

}  // namespace Game
