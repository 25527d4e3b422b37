/*
 * Sets each option bit together with the input it announces, so span functions can test the bit
 * before reading the sampler or palette.
 */
#include "engine/render/NailKernelInputs.h"

#include "engine/render/ColorTable.h"
#include "engine/render/Material.h"

namespace Engine::NailKernelInputs {

void BindMaskAndColorTable(const KernelInputs& in, KernelProgram& program) {
    if (!in.material) return;
    if (const TexturePtr mask = in.material->GetTexture(kMaskTex)) {
        program.samplers[kMaskSlot] = BindTexture(*mask, in.objectUv, WrapMode::Clamp);
        program.options |= kMasked;
    }
    if (const TexturePtr table = in.material->GetTexture(kColorTex)) {
        // Without a float _ColorID, GetFloat passes 0 here.
        FillColorTablePalette(*table, in.material->GetFloat(kColorID), program.palette);
        program.options |= kColorTable;
    }
}

}  // namespace Engine::NailKernelInputs
