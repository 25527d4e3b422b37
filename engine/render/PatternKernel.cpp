// A pattern over the nail: the picture tiles by the main texture's scale and offset
// (always repeating), is multiplied by the colour its grey picks from the _ColorID row
// (so white parts take the pattern colour and darker lines stay darker), and is clipped
// to _MaskTex in the quad's own coordinates, which never tile.
#include "engine/render/BuiltinKernels.h"
#include "engine/render/NailKernelInputs.h"

namespace Engine::BuiltinKernels {

namespace {
using KernelSteps::Tint;
using namespace NailKernelInputs;

struct Pattern {
    template <Tint kTint>
    static void Span(const KernelProgram& p, int x, int y, int count, Pixel32* out,
                     KernelScratch& scratch) {
        WithinMask(p, x, y, count, out, scratch, [&](int sx, int n, Pixel32* o) {
            SampleSpan(p.samplers[kMainSlot], sx, y, n, o);
            if (p.options & kColorTable) KernelSteps::MultiplyByPalette(p.palette.data(), o, n);
            KernelSteps::ApplyTint<kTint>(p.tint, o, n);
        });
    }
};
}  // namespace

bool PreparePattern(const KernelInputs& in, KernelProgram& program) {
    const Texture* main = MainTextureOf(in);
    program.tint = CombinedTint(in);
    if (!main || PixelA(program.tint) == 0) return false;
    program.samplers[kMainSlot] = BindTexture(*main, MainTextureUv(in), WrapMode::Repeat);
    BindMaskAndColorTable(in, program);
    program.span = KernelSteps::SelectByTint<Pattern>(program.tint);
    return true;
}

}  // namespace Engine::BuiltinKernels
