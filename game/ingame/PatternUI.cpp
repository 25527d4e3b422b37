/*
 * Computes the tiling and offset that place a pattern texture on a nail. Awake must run first,
 * since Slider builds on the root tiling taken there from the object's scale. Slider and Scale
 * write to the renderer's own material, whereas SetInput writes to the shared one and takes its
 * root scale from the game configuration.
 */
#include "game/ingame/PatternUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/GameConfigSO.h"

namespace Game {

void PatternUI::Awake() {
    if (!render) render = GetComponent<Engine::Renderer>();
    const Engine::Vector3 scale = transform().LocalScale();
    // A nail scaled 2 by 4.2 gets the tiling (1, 2.1).
    rootScale = {1, scale.y / scale.x};
    if (Engine::Material* own = OwnMaterial()) own->SetMainTextureScale(rootScale);
}

Engine::Material* PatternUI::OwnMaterial() {
    if (!render) return nullptr;
    const Engine::MaterialPtr& own = render->material();
    return own.get();
}

void PatternUI::Construct(int id, float color) {
    patternID = id;
    colorID = color;
}

void PatternUI::Slider(float value) {
    // Stored before the material check, so ApplyScaleFromOld can apply it later.
    sliderValue = value;
    Engine::Material* own = OwnMaterial();
    if (!own) return;
    if (patternType == EPatternType::Move) {
        own->SetMainTextureOffset({0, value * 0.5f});
        own->SetMainTextureScale({1 / rootScale.x, 1 / rootScale.y});
        return;
    }
    // Zoom factors 0.5 .. 1.5 of the root tiling, about the nail's centre.
    const float zoom = value + 0.5f;
    const Engine::Vector2 scale{rootScale.x * zoom, rootScale.y * zoom};
    own->SetMainTextureScale(scale);
    // The shift keeps the texture point at the nail's centre fixed. With root (1, 2.1) and value
    // 0.75, zoom is 1.25, the tiling (1.25, 2.625) and the offset (-0.125, -0.2625); at the
    // centre, 0.625 - 0.125 is still 0.5.
    own->SetMainTextureOffset({(rootScale.x - scale.x) * 0.5f, (rootScale.y - scale.y) * 0.5f});
}

void PatternUI::ApplyScaleFromOld() {
    Slider(sliderValue);
}

void PatternUI::Scale(const Engine::Material& source) {
    Engine::Material* own = OwnMaterial();
    if (!own) return;
    own->SetMainTextureScale(source.MainTextureScale());
    own->SetMainTextureOffset(source.MainTextureOffset());
}

void PatternUI::SetInput(float value) {
    input = value;
    const Engine::MaterialPtr shared = render ? render->sharedMaterial() : nullptr;
    const Engine::TexturePtr picture = shared ? shared->MainTexture() : nullptr;
    if (!picture) return;
    // The pattern is found by its texture's name, and its stored type decides the tiling, not this
    // object's patternType.
    const PatternHomeItemSO* pattern =
        DataFactorySO2::GetPatternByID(DataFactorySO2::GetPatternID(picture->Name()));
    if (!pattern) return;
    const std::vector<Engine::Vector2>& roots = designType == EDesignType::ToeNail
                                                    ? GameConfigSO::FootShapeRootScale()
                                                    : GameConfigSO::HandShapeRootScale();
    if (nailID < 0 || nailID >= static_cast<int>(roots.size())) {
        Engine::Log::Warning("PatternUI: no nail shape root scale for nail {}", nailID);
        return;
    }
    const Engine::Vector2 root = roots[static_cast<std::size_t>(nailID)];
    if (pattern->PatternType() == EPatternType::Move) {
        shared->SetMainTextureOffset({0, value * 0.5f});
        shared->SetMainTextureScale({1 / root.x, 1 / root.y});
        return;
    }
    // Only the ratio counts here: root (0.5, 1.05) gives 2.1. The Move branch above uses the raw
    // components instead.
    const float aspect = root.y / root.x;
    const float zoom = value + 0.5f;
    shared->SetMainTextureScale({zoom, aspect * zoom});
    // At value 0.5 the zoom is 1 and both offsets are 0.
    shared->SetMainTextureOffset({(zoom - 1) * -0.5f, (aspect * zoom - aspect) * -0.5f});
}

}  // namespace Game
