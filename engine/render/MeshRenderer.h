#pragma once
// Draws a flat quad once per material, in list order, each on top of the one before
// (polish layers stack this way). The quad lies in the object's local plane with
// texture coordinates 0..1 across it.
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    // Local rectangle of the quad; centred 1 x 1 by default.
    const Rect& Quad() const { return quad_; }
    void SetQuad(const Rect& local) { quad_ = local; }

    // Local quad point -> its 0..1 texture coordinates, and back.
    Vector2 LocalToUv(Vector2 local) const;
    Vector2 UvToLocal(Vector2 uv) const;

    Rect WorldBounds() const override;
    void Draw(RenderContext& context) const override;

private:
    Rect quad_{-0.5f, -0.5f, 1, 1};
};

}  // namespace Engine
