#pragma once
// The inputs the nail-layer kernels share: the shape mask, read in the quad's own 0..1
// coordinates and never tiled, and the colour-table row picked by _ColorID.
#include <cstdint>

#include "engine/render/KernelSteps.h"
#include "engine/render/ShaderKernel.h"

namespace Engine::NailKernelInputs {

enum Option : std::uint32_t {
    kMasked = 1u << 0,         // samplers[kMaskSlot] holds _MaskTex
    kColorTable = 1u << 1,     // the palette holds the _ColorTex row of _ColorID
    kPolishPicture = 1u << 2,  // samplers[kPolishSlot] holds _PolishTex
};
inline constexpr int kMainSlot = 0;
inline constexpr int kMaskSlot = 1;
inline constexpr int kPolishSlot = 2;

// Binds what the material has of _MaskTex and the colour table, and sets the options.
void BindMaskAndColorTable(const KernelInputs& in, KernelProgram& program);

// Runs body(x, count, out) over the part of the span that the mask lets through (all of
// it when there is no mask), clears the pixels the mask hides, and clips the result to
// the mask's coverage.
template <class Body>
inline void WithinMask(const KernelProgram& p, int x, int y, int count, Pixel32* out,
                       KernelScratch& scratch, Body body) {
    if (!(p.options & kMasked)) {
        body(x, count, out);
        return;
    }
    const std::uint8_t* coverage = scratch.CachedAlphaSpan(p.samplers[kMaskSlot], x, y, count);
    const KernelSteps::Run run = KernelSteps::NonZeroRun(coverage, count);
    KernelSteps::ClearOutside(run, out, count);
    if (run.begin == run.end) return;
    body(x + run.begin, run.end - run.begin, out + run.begin);
    KernelSteps::ApplyCoverage(coverage + run.begin, out + run.begin, run.end - run.begin);
}

}  // namespace Engine::NailKernelInputs
