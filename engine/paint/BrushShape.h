#pragma once
// The round brush tip: full strength out to `hardness` of its radius, then a smooth
// fall to nothing at the rim. Strengths are kept as a table indexed by the squared
// distance from the centre (in radii), so a stamp needs no square root per texel.
#include <array>
#include <cstdint>

namespace Engine {

class BrushShape {
public:
    static constexpr int kSteps = 1024;

    explicit BrushShape(float hardness = 0.8f);

    float Hardness() const { return hardness_; }
    // Clamped to 0..1; 1 is a hard disc, 0 fades from the centre on.
    void SetHardness(float hardness);

    // Strength 0..255 at squared distance d2 (radii squared); 0 from the rim outwards.
    std::uint32_t StrengthAtSquaredDistance(float d2) const {
        if (!(d2 < 1.0f)) return 0;
        return table_[static_cast<int>(d2 * kSteps)];
    }
    // Strength 0..1 at distance d (radii), unquantised.
    float Strength(float d) const;

private:
    float hardness_;
    std::array<std::uint8_t, kSteps> table_{};
};

}  // namespace Engine
