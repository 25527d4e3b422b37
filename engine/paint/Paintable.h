#pragma once
// Makes the quad of a MeshRenderer paintable: the object carries one PaintableTexture
// per material slot that can be painted, and this component binds their painted
// textures into the renderer's own materials and maps world points onto the quad.
// Painters find it on the object of the collider their ray hits.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Engine {

class MeshRenderer;
class PaintableTexture;

class Paintable : public Component {
public:
    // The paintable textures strokes may reach: those on its object at the last Reload,
    // and those added since through AddTexture, in the order they were added.
    const std::vector<Ref<PaintableTexture>>& Textures() const { return textures_; }
    // A new paintable texture for a material slot, starting from the texture that slot
    // shows now under `property`. Reload puts it to work.
    PaintableTexture* AddTexture(int slot, std::string_view property = kMainTex);
    // Takes in the paintable textures on its object, activates those that are not yet and
    // binds every painted texture into its slot of the renderer's own materials (again,
    // after the material list changed).
    void Reload();

    // Where a world point lies on the quad, in its 0..1 texture coordinates (outside
    // the quad they run past 0..1); nothing without a MeshRenderer.
    std::optional<Vector2> WorldToUv(Vector3 world) const;
    // World x, y travelled per unit of u (first column) and of v (second column).
    glm::mat2 UvToWorld() const;

protected:
    void Start() override { Reload(); }

private:
    MeshRenderer* QuadRenderer() const;

    std::vector<Ref<PaintableTexture>> textures_;
    mutable Ref<MeshRenderer> renderer_;
};

}  // namespace Engine
