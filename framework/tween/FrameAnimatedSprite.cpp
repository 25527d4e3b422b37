/*
 * Turns the sprite list into an endless sequence of callbacks and waits, built once and then
 * paused and resumed as the object is disabled and enabled.
 */
#include "framework/tween/FrameAnimatedSprite.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace LFramework {

void FrameAnimatedSprite::Awake() {
    _renderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (_autoPlay) Sequence().Play();
}

void FrameAnimatedSprite::OnEnable() {
    _sequence.Play();
}

void FrameAnimatedSprite::OnDisable() {
    _sequence.Pause();
}

void FrameAnimatedSprite::OnDestroy() {
    _sequence.Kill();
}

Engine::Sequence FrameAnimatedSprite::Sequence() {
    if (!_built) Build();
    return _sequence;
}

void FrameAnimatedSprite::Build() {
    _built = true;
    _sequence = Engine::Sequence::Create();
    const float frameSeconds = 1.0f / static_cast<float>(_fps);
    for (int i = 0; i < static_cast<int>(_sprFrames.size()); ++i) {
        // The wait after each callback gives the last frame its time too: 3 frames at 30 a second
        // change at 0, 1/30 and 2/30, and the loop restarts at 0.1 seconds.
        _sequence.AppendCallback([this, i] { SetFrame(i); }).AppendInterval(frameSeconds);
    }
    _sequence.SetLoops(-1, Engine::LoopType::Restart).SetAutoKill(false);
}

void FrameAnimatedSprite::SetFrame(int index) {
    // An index outside the list throws std::out_of_range, though only when a renderer was found.
    if (_renderer) _renderer->SetSprite(_sprFrames.at(static_cast<size_t>(index)));
}

void FrameAnimatedSprite::Destroy() {
    Engine::Destroy(&gameObject());
}

}  // namespace LFramework
