// Shaders are found by name, and a new kernel can be registered the way the UI toolkit
// or an effect would add one.
#include <gtest/gtest.h>

#include "engine/core/StaticState.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Shader.h"

using namespace Engine;

namespace {

// Shows only the left part of the quad, up to the material's "_Fill" (0..1), from the
// quad's own coordinates.
struct FillKernel {
    // Works from the program that Prepare filled in and writes each of the count outputs, with 0
    // for the hidden part. Under BlendMode::Over a pixel of 0 leaves the target as it was.
    static void Span(const KernelProgram& p, int x, int y, int count, Pixel32* out,
                     KernelScratch&) {
        const PixelMap& m = p.objectUv;
        for (int i = 0; i < count; ++i) {
            // Measured at the pixel's centre. Over a quad 8 pixels wide, x = 3 gives 3.5 / 8 =
            // 0.4375 and is shown at a fill of 0.5, while x = 4 gives 0.5625 and is not.
            const double s = m.ux * (x + i + 0.5) + m.uy * (y + 0.5) + m.u0;
            out[i] = s < p.values[0] ? p.tint : 0;
        }
    }
    // Copies what Span needs into the program, so that Span does not look up the material by name
    // for its pixels.
    static bool Prepare(const KernelInputs& in, KernelProgram& program) {
        program.tint = CombinedTint(in);
        program.values[0] = in.material->GetFloat("_Fill");
        program.span = Span;
        return true;
    }
};

class ShaderRegistryTest : public ::testing::Test {
protected:
    // Registered shaders outlast a test, so they are reset here. Otherwise a second run in the
    // same process would find "Test/Fill" already taken and Register would throw.
    ~ShaderRegistryTest() override { StaticState::ResetAll(); }
};

TEST_F(ShaderRegistryTest, BuiltInShadersAreThereByName) {
    for (std::string_view name :
         {ShaderName::kSprite, ShaderName::kSpriteAdditive, ShaderName::kSpriteMultiply,
          ShaderName::kUI, ShaderName::kMaskable, ShaderName::kPaintable, ShaderName::kPattern}) {
        ASSERT_NE(Shader::Find(name), nullptr) << name;
        EXPECT_EQ(Shader::Find(name)->Name(), name);
    }
    // Find answers a missing name with null, while Get and Material::Create throw, so only callers
    // of Find need to check.
    EXPECT_EQ(Shader::Find("Nope/Missing"), nullptr);
    EXPECT_THROW(Shader::Get("Nope/Missing"), std::invalid_argument);
    EXPECT_THROW(Material::Create("Nope/Missing"), std::invalid_argument);
}

TEST_F(ShaderRegistryTest, RegisteredKernelDrawsAndGoesWithTheReset) {
    const Shader& fill = Shader::Register("Test/Fill", BlendMode::Over, FillKernel::Prepare);
    // A name can't be registered twice, even with the same blend mode and the same Prepare.
    EXPECT_THROW(Shader::Register("Test/Fill", BlendMode::Over, FillKernel::Prepare),
                 std::invalid_argument);
    auto material = Material::Create(fill);
    material->SetFloat("_Fill", 0.5f);
    RenderTarget target(8, 1);
    ThreadPool pool(1);
    DrawList list(8, 1);
    list.Clear(Color::Black());
    QuadDraw quad;
    quad.geometry = QuadGeometry::FromRect({0, 0, 8, 1});
    quad.material = material.get();
    quad.color = {0, 1, 0, 1};
    list.DrawQuad(quad);
    ExecuteDrawList(list, target, pool);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(target.color().GetPixel32(x, 0),
                  PremultipliedPixel(x < 4 ? Color{0, 1, 0, 1} : Color::Black()))
            << x;
    }
    // The reset removes the added shader but the built-in ones can still be found. The reference
    // fill and the material made from it must not be used from here on.
    StaticState::ResetAll();
    EXPECT_EQ(Shader::Find("Test/Fill"), nullptr);
    EXPECT_NE(Shader::Find(ShaderName::kSprite), nullptr);
}

}  // namespace
