// A nail layer's picture (shape, finished polish, shadow, shine, polish icons). With a
// colour table the picture is a polish picture: its grey picks the colour of the
// _ColorID row (a ramp's column in gradient tables) and its alpha says how much of it
// shows; without one the picture shows as it is. Either way it is clipped to _MaskTex.
#include "engine/render/BuiltinKernels.h"
#include "engine/render/NailKernelInputs.h"

namespace Engine::BuiltinKernels {

namespace {
using KernelSteps::Tint;
using namespace NailKernelInputs;

struct Maskable {
    template <Tint kTint>
    static void Span(const KernelProgram& p, int x, int y, int count, Pixel32* out,
                     KernelScratch& scratch) {
        WithinMask(p, x, y, count, out, scratch, [&](int sx, int n, Pixel32* o) {
            SampleSpan(p.samplers[kMainSlot], sx, y, n, o);
            if (p.options & kColorTable) KernelSteps::ReplaceByPalette(p.palette.data(), o, n);
            KernelSteps::ApplyTint<kTint>(p.tint, o, n);
        });
    }
};
}  // namespace

bool PrepareMaskable(const KernelInputs& in, KernelProgram& program) {
    const Texture* main = MainTextureOf(in);
    program.tint = CombinedTint(in);
    if (!main || PixelA(program.tint) == 0) return false;
    program.samplers[kMainSlot] = BindTexture(*main, MainTextureUv(in));
    BindMaskAndColorTable(in, program);
    program.span = KernelSteps::SelectByTint<Maskable>(program.tint);
    return true;
}

}  // namespace Engine::BuiltinKernels
