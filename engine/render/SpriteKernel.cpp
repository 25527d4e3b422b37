/*
 * Prepares the program that draws a sprite quad, textured or plain. PrepareSprite settles the tint
 * and texture once and stores a matching span function; the spans then fill runs of pixels from
 * the same program fields. It returns false, with no span set, when the tint's alpha is zero.
 */
#include <algorithm>

#include "engine/render/BuiltinKernels.h"
#include "engine/render/KernelSteps.h"

namespace Engine::BuiltinKernels {

namespace {
using KernelSteps::Tint;

struct Textured {
    template <Tint kTint>
    static void Span(const KernelProgram& p, int x, int y, int count, Pixel32* out,
                     KernelScratch&) {
        SampleSpan(p.samplers[0], x, y, count, out);
        KernelSteps::ApplyTint<kTint>(p.tint, out, count);
    }
};

// Untinted turned pictures are laid Over the target as they are read.
void TexturedOver(const KernelProgram& p, int x, int y, int count, Pixel32* out, KernelScratch&) {
    SampleOverSpan(p.samplers[0], x, y, count, out);
}

// Without a texture the quad is the tint colour.
void Solid(const KernelProgram& p, int, int, int count, Pixel32* out, KernelScratch&) {
    std::fill(out, out + count, p.tint);
}
}  // namespace

bool PrepareSprite(const KernelInputs& in, KernelProgram& program) {
    program.tint = CombinedTint(in);
    if (PixelA(program.tint) == 0) return false;
    const Texture* texture = MainTextureOf(in);
    if (!texture) {
        program.span = Solid;
        program.anyLength = true;
        program.opaque = PixelA(program.tint) == 255;
        return true;
    }
    program.samplers[0] = BindTexture(*texture, MainTextureUv(in));
    program.opaque = texture->IsOpaque() && PixelA(program.tint) == 255;
    program.span = KernelSteps::SelectByTint<Textured>(program.tint);
    program.anyLength = true;
    // TexturedOver does not apply the tint, so it is offered only when the tint changes nothing
    // and the picture is turned. Otherwise program.over stays as the caller passed it.
    if (KernelSteps::TintKindOf(program.tint) == Tint::None && IsTurned(program.samplers[0]))
        program.over = TexturedOver;
    return true;
}

}  // namespace Engine::BuiltinKernels
