/*
 * Drives the background's texture offset with one endless tween, which PlayMove replaces and
 * StopMove kills.
 */
#include "framework/scenes/AutoMoveBG.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/VirtualTweens.h"

namespace LFramework {

void AutoMoveBG::PlayMove() {
    StopMove();
    // The tween targets this component, so it stops before the component is gone.
    tween =
        Engine::Virtual::Float(1, -1, kScrollSeconds,
                               [this](float value) {
                                   // The value falls evenly, so it is 0.5 after 10 seconds and 0
                                   // after 20. The restart jumps from -1 to 1, a whole number of
                                   // texture widths, so a repeating texture shows no seam.
                                   if (bg)
                                       BackgroundMaterial().SetMainTextureOffset({value, value});
                               })
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart)
            .SetTarget(this);
}

void AutoMoveBG::StopMove() {
    tween.Kill();
}

void AutoMoveBG::ResetOffset() {
    if (bg) BackgroundMaterial().SetMainTextureOffset({1, 1});
}

Engine::Material& AutoMoveBG::BackgroundMaterial() {
    if (!bg->GetMaterial()) bg->SetMaterial(Engine::Material::Create(Engine::ShaderName::kUI));
    return *bg->GetMaterial();
}

}  // namespace LFramework
