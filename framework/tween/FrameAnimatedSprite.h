#pragma once
// A frame-by-frame animation: shows its sprites in turn on the sprite renderer of its
// object (or of a child), _fps frames a second, starting over after the last one for as
// long as it lives. It pauses while disabled and goes on where it was when enabled.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "framework/lifecycle/CachedComponent.h"

namespace Engine {
class SpriteRenderer;
}

namespace LFramework {

class FrameAnimatedSprite : public CachedComponent {
public:
    // Set on the object.
    std::vector<Engine::SpritePtr> _sprFrames;
    int _fps = 30;
    bool _autoPlay = true;  // builds and plays the animation when created

    // The animation, built on first use.
    Engine::Sequence Sequence();
    // Shows the frame with that index.
    void SetFrame(int index);
    // Destroys the animation's object.
    void Destroy();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void Build();

    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Sequence _sequence;
    bool _built = false;
};

}  // namespace LFramework
