#pragma once
// A rectangle of a texture shown as a picture in the world: where its pivot lies, how
// many texels make one world unit, and (for 9-slicing) how wide its fixed borders are.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

class Sprite {
public:
    struct Settings {
        Rect rect;                  // texels, x, y the lower-left corner; empty: whole texture
        Vector2 pivot{0.5f, 0.5f};  // within rect, 0..1 from the lower-left corner
        float pixelsPerUnit = 100;
        Vector4 border{0, 0, 0, 0};  // texels kept unscaled: left, bottom, right, top
        std::string name;            // empty: the texture's name
    };

    Sprite(TexturePtr texture, Settings settings);
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Settings settings);
    // The whole texture, pivot in the centre, 100 texels per unit.
    static std::shared_ptr<Sprite> Create(TexturePtr texture);
    // The whole texture.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, float pixelsPerUnit,
                                          Vector2 pivot = {0.5f, 0.5f});

    const TexturePtr& texture() const { return texture_; }
    const std::string& Name() const { return name_; }
    // Texels of the texture that the sprite shows.
    const Rect& TextureRect() const { return rect_; }
    // The same rectangle in texture coordinates (0..1).
    Rect UvRect() const;
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& Border() const { return border_; }
    bool HasBorder() const { return border_ != Vector4(0, 0, 0, 0); }

    // Size in world units.
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Local rectangle in world units, relative to the pivot.
    Rect Bounds() const;

private:
    TexturePtr texture_;
    std::string name_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace Engine
