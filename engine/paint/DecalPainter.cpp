/*
 * Turns a world point and the brush settings into one DecalStamp per texture that receives
 * strokes. Shape, blend and colour are shared, while the centre and the texel map are set anew
 * from each texture's pixel size.
 */
#include "engine/paint/DecalPainter.h"

#include "engine/paint/DecalStamp.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"

namespace Engine {

namespace {
Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void DecalPainter::PaintAt(Paintable& target, Vector3 worldPoint) const {
    const float radius = size_ * 0.5f;
    const std::optional<Vector2> uv = target.WorldToUv(worldPoint);
    // The radius is a divisor below, so zero must stop here.
    if (!uv || radius <= 0) return;
    // A texel offset, through texture and world units, into brush radii.
    const glm::mat2 uvToBrush = target.UvToWorld() / radius;
    DecalStamp stamp;
    stamp.shape = &shape_;
    stamp.blend = blend_.kind;
    // Alpha multiplies too: 0.5 and 0.5 lay paint at 0.25.
    stamp.laid = PremultipliedPixel(Multiply(paintColor_, blend_.color));
    for (const Ref<PaintableTexture>& texture : target.Textures()) {
        if (!texture || !texture->ReceivesStrokes()) continue;
        const Texture& pixels = *texture->PaintedTexture();
        const Vector2 size{static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())};
        stamp.center = *uv * size;
        // The right-hand matrix acts first, taking texels to UV.
        stamp.texelToBrush = uvToBrush * glm::mat2(1.0f / size.x, 0, 0, 1.0f / size.y);
        texture->Paint(stamp);
    }
}

}  // namespace Engine
