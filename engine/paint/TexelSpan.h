#pragma once
// A run of texels in one row of a texture: x0 up to (not including) x1 in row y.
namespace Engine {

struct TexelSpan {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
    friend bool operator==(const TexelSpan&, const TexelSpan&) = default;
};

}  // namespace Engine
