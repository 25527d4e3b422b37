#pragma once
// Turned (rotated, sheared or scaled) bilinear runs: each pixel reads its own 2 x 2 block
// of texels, blended down the columns and then across (PixelOps::Bilerp), and is either
// written or laid Over the target pixel (PixelOps::Over) in the same pass, in registers,
// with no sampled row in between. Every path gives the same pixels bit for bit.
#include <cstdint>

#include "engine/render/Pixel.h"

namespace Engine::TurnedRuns {

// A run of pixels whose 2 x 2 blocks all lie inside the texture: pixel i reads at
// (fx + i * dx, fy + i * dy), 16.16 fixed point with texel centres on whole numbers
// (steps wrap round in 32 bits, so a step to the left or up is a large one).
struct Run {
    const Pixel32* texels;
    int width;  // texels per row
    std::uint32_t fx, fy, dx, dy;
};

// What becomes of the sampled pixels: written to px, or blended Over what px holds.
enum class Result { Write, Over };

// Portable: the compiler's vector extensions (SSE2, NEON, WebAssembly SIMD). Wide: AVX2,
// on x86-64 processors that have it. Best: the widest the machine runs.
enum class Path { Best, Portable, Wide };

// Draws `count` pixels of the run into px[0 .. count). False, with nothing drawn, when
// the path asked for does not run here (Best and Portable always do).
bool Draw(const Run& run, int count, Pixel32* px, Result result, Path path = Path::Best);

}  // namespace Engine::TurnedRuns
