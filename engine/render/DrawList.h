#pragma once
// The drawing commands of one pass over a render target, in order: clears, textured
// quads and mask writes. Renderers and the UI toolkit add to a list; the rasteriser
// executes it. A quad is prepared (its shader resolves the material) when it is added,
// so the textures it reads must stay alive until the list has been executed.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RectInt.h"
#include "engine/render/Shader.h"

namespace Engine {

class Material;
class Texture;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A parallelogram in target pixels (y up from the bottom): the corner where the quad's
// own coordinates (s, t) are (0, 0), and the edge vectors to (1, 0) and (0, 1). A pixel
// is drawn when its centre has 0 <= s < 1 and 0 <= t < 1.
struct QuadGeometry {
    Vector2 origin{0, 0};
    Vector2 axisS{0, 0};
    Vector2 axisT{0, 0};

    static QuadGeometry FromRect(const Rect& r) {
        return {{r.x, r.y}, {r.width, 0}, {0, r.height}};
    }
};

struct QuadDraw {
    QuadGeometry geometry;
    Rect uv{0, 0, 1, 1};                 // main texture coordinates from (s, t) = (0, 0) to (1, 1);
                                         // a negative width or height flips
    Rect objectUv{0, 0, 1, 1};           // where the quad lies in its object's own 0..1 square
    const Material* material = nullptr;  // null: the sprite shader, no properties
    const Texture* mainTexture = nullptr;  // null: the material's _MainTex
    Color color = Color::White();          // vertex colour, straight alpha
    std::optional<RectInt> clip;           // target pixels outside are left alone
    MaskInteraction maskInteraction = MaskInteraction::None;
};

// Raises the mask buffer to the texture's alpha over a quad (sprite masks).
struct MaskDraw {
    QuadGeometry geometry;
    Rect uv{0, 0, 1, 1};
    const Texture* texture = nullptr;
    std::optional<RectInt> clip;
};

class DrawList {
public:
    DrawList(int targetWidth, int targetHeight);

    int TargetWidth() const { return width_; }
    int TargetHeight() const { return height_; }
    RectInt TargetBounds() const { return {0, 0, width_, height_}; }

    // Sets the pixels of the region (the whole target when none) to colour.
    void Clear(const Color& color, std::optional<RectInt> region = {});
    // False when nothing of the quad can show (off target, clipped away, degenerate,
    // fully transparent).
    bool DrawQuad(const QuadDraw& quad);
    // Returns the pixels it may touch (empty: none).
    RectInt DrawMask(const MaskDraw& mask);
    // Sets the mask buffer of the region (the whole target when none) back to zero; none is
    // added where no mask was written since the last clear.
    void ClearMask(std::optional<RectInt> region = {});

    size_t CommandCount() const { return commands_.size(); }
    bool Empty() const { return commands_.empty(); }

    // ---- for the rasteriser ----
    enum class CommandKind : std::uint8_t { Clear, Quad, Mask, ClearMask };
    struct Command {
        CommandKind kind;
        BlendMode blend = BlendMode::Over;
        MaskInteraction maskInteraction = MaskInteraction::None;
        RectInt bounds;  // target pixels the command may touch
        Pixel32 clearColor = 0;
        // Pixel centre -> quad coordinates (s, t).
        double sx = 0, sy = 0, s0 = 0, tx = 0, ty = 0, t0 = 0;
        KernelProgram program;
    };
    const std::vector<Command>& Commands() const { return commands_; }

private:
    bool SetUpGeometry(const QuadGeometry& g, const std::optional<RectInt>& clip, Command& c) const;
    // Drops the clears just before the newest command whose pixels it will overwrite.
    void DropClearsCoveredBy(const RectInt& covered);

    int width_;
    int height_;
    std::vector<Command> commands_;
    // Where the mask buffer may hold something other than zero: all of it at first, then
    // what mask writes touched since a clear covered it. Clears keep to it.
    RectInt maskWritten_{0, 0, width_, height_};
};

}  // namespace Engine
