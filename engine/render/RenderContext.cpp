#include "engine/render/RenderContext.h"

namespace Engine {

QuadGeometry RectToTargetGeometry(const Matrix4& m, const Rect& local) {
    const Vector4 origin = m * Vector4(local.x, local.y, 0, 1);
    const Vector4 s = m * Vector4(local.width, 0, 0, 0);
    const Vector4 t = m * Vector4(0, local.height, 0, 0);
    return {{origin.x, origin.y}, {s.x, s.y}, {t.x, t.y}};
}

bool RenderContext::AddQuad(QuadDraw quad) {
    quad.maskInteraction = maskInteraction_;
    return list_.DrawQuad(quad);
}

}  // namespace Engine
