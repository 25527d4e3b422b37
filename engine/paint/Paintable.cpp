/*
 * Connects a quad's material slots to the PaintableTexture components on the same object. Reload
 * collects and activates those components, then puts their painted textures into the renderer's
 * materials; a texture made by AddTexture shows only after that. WorldToUv and UvToWorld carry
 * points and brush extents between the world and the quad, reading the transform afresh on each
 * call.
 */
#include "engine/paint/Paintable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

PaintableTexture* Paintable::AddTexture(int slot, std::string_view property) {
    auto* texture = gameObject().AddComponent<PaintableTexture>();
    texture->SetSlot(slot);
    texture->SetProperty(property);
    if (const MeshRenderer* renderer = QuadRenderer()) {
        const auto& materials = renderer->sharedMaterials();
        if (slot >= 0 && slot < static_cast<int>(materials.size()) && materials[slot]) {
            texture->SetStartPicture(materials[slot]->GetTexture(property));
        }
    }
    textures_.emplace_back(texture);
    return texture;
}

void Paintable::Reload() {
    const std::vector<PaintableTexture*> textures = gameObject().GetComponents<PaintableTexture>();
    textures_.assign(textures.begin(), textures.end());
    // Activation comes before binding because PaintedTexture is null until then. It also happens
    // when there turns out to be no renderer.
    for (PaintableTexture* texture : textures) texture->Activate();
    MeshRenderer* renderer = QuadRenderer();
    if (!renderer) {
        Log::Warning("Paintable '{}': no MeshRenderer to paint on", gameObject().Name());
        return;
    }
    const auto& materials = renderer->materials();
    for (PaintableTexture* texture : textures) {
        const int slot = texture->Slot();
        if (slot < 0 || slot >= static_cast<int>(materials.size()) || !materials[slot]) {
            Log::Warning("Paintable '{}': no material in slot {}", gameObject().Name(), slot);
            // One bad slot is skipped with a warning; the other textures still get bound.
            continue;
        }
        materials[slot]->SetTexture(texture->Property(), texture->PaintedTexture());
    }
}

std::optional<Vector2> Paintable::WorldToUv(Vector3 world) const {
    const MeshRenderer* renderer = QuadRenderer();
    if (!renderer) return std::nullopt;
    const Vector3 local = transform().InverseTransformPoint(world);
    return renderer->LocalToUv({local.x, local.y});
}

glm::mat2 Paintable::UvToWorld() const {
    const MeshRenderer* renderer = QuadRenderer();
    if (!renderer) return glm::mat2(0.0f);
    const Matrix4& m = transform().LocalToWorldMatrix();
    // The first two matrix columns are the world images of local x and y. With scale 3, no
    // rotation and a 2 x 1 quad, the result has columns (6, 0) and (0, 3).
    const glm::mat2 localToWorld{Vector2(m[0]), Vector2(m[1])};
    const Rect& quad = renderer->Quad();
    return localToWorld * glm::mat2(quad.width, 0, 0, quad.height);
}

MeshRenderer* Paintable::QuadRenderer() const {
    return GetComponent<MeshRenderer>();
}

}  // namespace Engine
