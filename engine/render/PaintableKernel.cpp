// The polish layer being painted. _MainTex is the marker texture the brushes paint into:
// its alpha says how much polish lies on a texel, its colour (the marker colour that the
// fill check counts) is not shown. The visible colour comes from the _ColorID row of
// _ColorTex, at the column that the grey of _PolishTex (the gradient ramp or the glitter
// sparkle, read in the quad's own coordinates) picks; without _PolishTex the row's first
// colour. Without a colour table the marker shows as painted. Clipped to _MaskTex.
#include "engine/render/BuiltinKernels.h"
#include "engine/render/Material.h"
#include "engine/render/NailKernelInputs.h"

namespace Engine::BuiltinKernels {

namespace {
using KernelSteps::Tint;
using namespace NailKernelInputs;

struct Paintable {
    template <Tint kTint>
    static void Span(const KernelProgram& p, int x, int y, int count, Pixel32* out,
                     KernelScratch& scratch) {
        WithinMask(p, x, y, count, out, scratch, [&](int sx, int n, Pixel32* o) {
            Polish(p, sx, y, n, o, scratch);
            KernelSteps::ApplyTint<kTint>(p.tint, o, n);
        });
    }

    static void Polish(const KernelProgram& p, int x, int y, int count, Pixel32* out,
                       KernelScratch& scratch) {
        if (!(p.options & kColorTable)) {
            SampleSpan(p.samplers[kMainSlot], x, y, count, out);
            return;
        }
        std::uint8_t* coverage = scratch.alphas[1].data();
        SampleAlphaSpan(p.samplers[kMainSlot], x, y, count, coverage);
        if (p.options & kPolishPicture) {
            // The polish picture is read only where something is painted.
            const KernelSteps::Run run = KernelSteps::NonZeroRun(coverage, count);
            KernelSteps::ClearOutside(run, out, count);
            const int n = run.end - run.begin;
            if (n == 0) return;
            SampleSpan(p.samplers[kPolishSlot], x + run.begin, y, n, out + run.begin);
            KernelSteps::ReplaceByPalette(p.palette.data(), out + run.begin, n);
            KernelSteps::ApplyCoverage(coverage + run.begin, out + run.begin, n);
        } else {
            const Pixel32 polish = p.palette[0];
            for (int i = 0; i < count; ++i) out[i] = PixelOps::Scale(polish, coverage[i]);
        }
    }
};
}  // namespace

bool PreparePaintable(const KernelInputs& in, KernelProgram& program) {
    const Texture* marker = MainTextureOf(in);
    program.tint = CombinedTint(in);
    if (!marker || PixelA(program.tint) == 0) return false;
    program.samplers[kMainSlot] = BindTexture(*marker, MainTextureUv(in));
    BindMaskAndColorTable(in, program);
    if (in.material) {
        if (const TexturePtr polish = in.material->GetTexture(kPolishTex)) {
            program.samplers[kPolishSlot] = BindTexture(*polish, in.objectUv);
            program.options |= kPolishPicture;
        }
    }
    program.span = KernelSteps::SelectByTint<Paintable>(program.tint);
    return true;
}

}  // namespace Engine::BuiltinKernels
