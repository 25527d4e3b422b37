#pragma once
// The prepare functions of the built-in shaders (one file each).
#include "engine/render/ShaderKernel.h"

namespace Engine::BuiltinKernels {

// The texture (the sprite's or _MainTex, with _MainTex's scale and offset) times the tint.
bool PrepareSprite(const KernelInputs& in, KernelProgram& program);
// A nail layer's picture, coloured by a colour-table row and clipped to _MaskTex.
bool PrepareMaskable(const KernelInputs& in, KernelProgram& program);
// Painted marker texture turned into polish, clipped to _MaskTex.
bool PreparePaintable(const KernelInputs& in, KernelProgram& program);
// A tiled pattern, tinted by a colour-table row and clipped to _MaskTex.
bool PreparePattern(const KernelInputs& in, KernelProgram& program);

}  // namespace Engine::BuiltinKernels
