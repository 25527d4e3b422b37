#pragma once
// The effects of the level scene: the object pool with the step twinkle and the finger
// glow templates behind IG_VFX, the glow under a painting finger, the celebration that
// rains confetti over the whole view once the level's picture is taken, and the white
// camera flash over the interface.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ingame/FlashImage.h"
#include "game/ingame/IG_VFX.h"

namespace Game::Scenes {

inline constexpr const char* kIngamePoolName = "Ingame";
inline constexpr float kTwinkleSeconds = 0.9f;
inline constexpr float kCelebrationSeconds = 3;

struct IngameEffects {
    IG_VFX* vfx = nullptr;
    Engine::GameObject* fingerGlow = nullptr;   // hidden; the scene puts it under the finger
    Engine::GameObject* celebration = nullptr;  // hidden; shown, it rains once
    FlashImage* flash = nullptr;
};

// `camera` gives the view the celebration spans; the flash fills `overlay`, a canvas
// drawn above the controls.
IngameEffects BuildIngameEffects(const Engine::Camera& camera, Engine::RectTransform& overlay);

}  // namespace Game::Scenes
