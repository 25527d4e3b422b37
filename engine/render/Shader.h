#pragma once
// Shaders are named C++ pixel kernels. Each one knows how to blend into the target and
// how to prepare a quad (ShaderKernel.h). The built-in ones are always registered;
// others can be added by name.
#include <string>
#include <string_view>

#include "engine/render/ShaderKernel.h"

namespace Engine {

enum class BlendMode {
    Over,      // premultiplied source over: d = s + d * (1 - sa)
    Additive,  // d = min(1, s + d)
    Multiply,  // d = s * d + d * (1 - sa): darkens by the source colour where it covers
};

// Names of the built-in shaders.
namespace ShaderName {
inline constexpr std::string_view kSprite = "Sprites/Default";
inline constexpr std::string_view kSpriteAdditive = "Sprites/Additive";
inline constexpr std::string_view kSpriteMultiply = "Sprites/Multiply";
inline constexpr std::string_view kUI = "UI/Default";
inline constexpr std::string_view kMaskable = "Nail/Maskable";
inline constexpr std::string_view kPaintable = "Nail/Paintable";
inline constexpr std::string_view kPattern = "Nail/Pattern";
}  // namespace ShaderName

class Shader {
public:
    // Fills `program` for one quad; false when the quad shows nothing.
    using PrepareFunction = bool (*)(const KernelInputs& in, KernelProgram& program);

    Shader(std::string name, BlendMode blend, PrepareFunction prepare);

    const std::string& Name() const { return name_; }
    BlendMode Blend() const { return blend_; }
    bool Prepare(const KernelInputs& in, KernelProgram& program) const {
        return prepare_(in, program);
    }

    // nullptr when no shader has that name.
    static const Shader* Find(std::string_view name);
    // Throws std::invalid_argument when no shader has that name.
    static const Shader& Get(std::string_view name);
    static const Shader& Sprite() { return Get(ShaderName::kSprite); }
    // Adds a shader; throws std::invalid_argument when the name is taken. Added shaders
    // are dropped by the static-state reset; the built-in ones stay.
    static const Shader& Register(std::string name, BlendMode blend, PrepareFunction prepare);

private:
    std::string name_;
    BlendMode blend_;
    PrepareFunction prepare_;
};

}  // namespace Engine
