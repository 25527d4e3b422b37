/*
 * Turns clears, quads and mask writes into prepared commands, leaving out those that cannot touch
 * a pixel. Quads and masks first pass through SetUpGeometry, which clips them and inverts their
 * parallelogram; the texture maps are built from that inverse, so it has to come first. A new
 * clear or an opaque quad also removes earlier clears that it hides. The list tracks where the
 * mask buffer may be non-zero, so that mask clears can be shrunk or skipped.
 */
#include "engine/render/DrawList.h"

#include <cmath>

#include "engine/render/Material.h"

namespace Engine {

namespace {
constexpr double kLimit = 1 << 28;  // keeps absurd geometry inside int range

// Pixels whose centres a parallelogram can cover, before clipping.
RectInt PixelBounds(const QuadGeometry& g) {
    const Vector2 corners[4] = {g.origin, g.origin + g.axisS, g.origin + g.axisT,
                                g.origin + g.axisS + g.axisT};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min<double>(x0, c.x), x1 = std::max<double>(x1, c.x);
        y0 = std::min<double>(y0, c.y), y1 = std::max<double>(y1, c.y);
    }
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined. Rounding goes outward: edges at 2.3 and 5.6 give pixels 2 up to, but not
    // including, 6.
    const auto lo = [](double v) {
        return static_cast<int>(std::floor(std::clamp(v, -kLimit, kLimit)));
    };
    const auto hi = [](double v) {
        return static_cast<int>(std::ceil(std::clamp(v, -kLimit, kLimit)));
    };
    return RectInt::FromEdges(lo(x0), lo(y0), hi(x1), hi(y1));
}

// Coordinates that run across `r` as (s, t) run from 0 to 1.
PixelMap MapRect(const DrawList::Command& c, const Rect& r) {
    return {c.sx * r.width,  c.sy * r.width,  r.x + c.s0 * r.width,
            c.tx * r.height, c.ty * r.height, r.y + c.t0 * r.height};
}

// The pixels an opaque, unrotated quad is sure to overwrite (empty when it may not).
RectInt SurelyCovered(const QuadGeometry& g, const RectInt& bounds) {
    if (g.axisS.y != 0 || g.axisT.x != 0 || g.axisS.x <= 0 || g.axisT.y <= 0) return {};
    // Pixel centres a quarter pixel inside the edges are inside whatever the rounding.
    const double x0 = g.origin.x, y0 = g.origin.y, x1 = x0 + g.axisS.x, y1 = y0 + g.axisT.y;
    // A left edge at 2.2 gives ceil(1.95) = 2, so pixel 2 counts; at 2.3 it gives 3, because the
    // centre 2.5 is then less than a quarter pixel inside.
    const RectInt sure = RectInt::FromEdges(
        static_cast<int>(std::ceil(x0 - 0.25)), static_cast<int>(std::ceil(y0 - 0.25)),
        static_cast<int>(std::floor(x1 + 0.25)), static_cast<int>(std::floor(y1 + 0.25)));
    return sure.Intersect(bounds);
}

bool Inside(const RectInt& inner, const RectInt& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() &&
           inner.YMax() <= outer.YMax();
}
}  // namespace

DrawList::DrawList(int targetWidth, int targetHeight)
    : width_(targetWidth), height_(targetHeight) {}

bool DrawList::SetUpGeometry(const QuadGeometry& g, const std::optional<RectInt>& clip,
                             Command& c) const {
    const double ax = g.axisS.x, ay = g.axisS.y, bx = g.axisT.x, by = g.axisT.y;
    const double det = ax * by - ay * bx;
    // An infinite or NaN axis component makes det infinite or NaN too, so testing the origin and
    // det covers the axes as well.
    const bool finite =
        std::isfinite(g.origin.x) && std::isfinite(g.origin.y) && std::isfinite(det);
    if (!finite || !(std::abs(det) > 1e-9)) return false;  // degenerate or broken geometry
    c.bounds = PixelBounds(g).Intersect(TargetBounds());
    if (clip) c.bounds = c.bounds.Intersect(*clip);
    if (c.bounds.IsEmpty()) return false;
    const double ox = g.origin.x, oy = g.origin.y;
    // Inverse of pixel = origin + s * axisS + t * axisT. With origin (10, 20), axisS (4, 0) and
    // axisT (0, 2), det is 8, sx is 0.25 and s0 is -2.5, so x = 12 gives s = 0.5.
    c.sx = by / det, c.sy = -bx / det, c.s0 = -(c.sx * ox + c.sy * oy);
    c.tx = -ay / det, c.ty = ax / det, c.t0 = -(c.tx * ox + c.ty * oy);
    return true;
}

void DrawList::DropClearsCoveredBy(const RectInt& covered) {
    if (covered.IsEmpty() || commands_.empty()) return;
    // Only the run of clears right before the newest command: nothing in between reads them.
    for (size_t i = commands_.size() - 1; i > 0; --i) {
        const Command& previous = commands_[i - 1];
        // Mask clears leave colour alone, so the search may pass over them; a quad or mask write
        // ends it.
        if (previous.kind == CommandKind::ClearMask) continue;
        if (previous.kind != CommandKind::Clear) break;
        if (Inside(previous.bounds, covered))
            commands_.erase(commands_.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
}

void DrawList::Clear(const Color& color, std::optional<RectInt> region) {
    Command c;
    c.kind = CommandKind::Clear;
    c.bounds = region ? region->Intersect(TargetBounds()) : TargetBounds();
    c.clearColor = PremultipliedPixel(color);
    if (c.bounds.IsEmpty()) return;
    commands_.push_back(c);
    // The new clear must already be in the list, because the search takes the last command as the
    // newest and starts before it.
    DropClearsCoveredBy(c.bounds);
}

void DrawList::ClearMask(std::optional<RectInt> region) {
    Command c;
    c.kind = CommandKind::ClearMask;
    const RectInt asked = region ? region->Intersect(TargetBounds()) : TargetBounds();
    c.bounds = asked.Intersect(maskWritten_);
    if (c.bounds.IsEmpty()) return;
    commands_.push_back(c);
    // The record is a single rectangle, so it is reset only when the request covers all of it.
    // After clearing just half, the whole stays recorded and a later clear may zero some pixels
    // again.
    if (Inside(maskWritten_, asked)) maskWritten_ = {};
}

bool DrawList::DrawQuad(const QuadDraw& quad) {
    // The command is built in place at the end of the list, so every failure below has to pop it
    // again.
    Command& c = commands_.emplace_back();
    c.kind = CommandKind::Quad;
    c.maskInteraction = quad.maskInteraction;
    const Shader& shader = quad.material ? quad.material->shader() : Shader::Sprite();
    c.blend = shader.Blend();
    KernelInputs in;
    in.material = quad.material;
    in.mainTexture = quad.mainTexture;
    in.color = quad.color;
    if (!SetUpGeometry(quad.geometry, quad.clip, c)) {
        commands_.pop_back();
        return false;
    }
    in.uv = c.program.uv = MapRect(c, quad.uv);
    in.objectUv = c.program.objectUv = MapRect(c, quad.objectUv);
    if (!shader.Prepare(in, c.program)) {
        commands_.pop_back();
        return false;
    }
    // Blending, a see-through texel or a mask test could let the cleared colour show, so each of
    // them keeps the earlier clears.
    if (c.program.opaque && c.blend == BlendMode::Over &&
        c.maskInteraction == MaskInteraction::None) {
        // Erasing a clear shifts this quad down in the vector, so c must not be used after this
        // call.
        DropClearsCoveredBy(SurelyCovered(quad.geometry, c.bounds));
    }
    return true;
}

RectInt DrawList::DrawMask(const MaskDraw& mask) {
    if (!mask.texture) return {};
    Command& c = commands_.emplace_back();
    c.kind = CommandKind::Mask;
    if (!SetUpGeometry(mask.geometry, mask.clip, c)) {
        commands_.pop_back();
        return {};
    }
    c.program.samplers[0] = BindTexture(*mask.texture, MapRect(c, mask.uv));
    // Grows the record by the clipped bounds, so that the next ClearMask reaches these pixels.
    maskWritten_ = maskWritten_.Union(c.bounds);
    return c.bounds;
}

}  // namespace Engine
