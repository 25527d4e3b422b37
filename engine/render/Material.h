#pragma once
// A shader plus named properties: textures (each with its own scale and offset),
// floats, colours and vectors. Materials are shared by every renderer that refers to
// them; a renderer's own copies come from Renderer::material()/materials().
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

class Shader;

// Property names the built-in shaders read.
inline constexpr std::string_view kMainTex = "_MainTex";
inline constexpr std::string_view kMaskTex = "_MaskTex";
inline constexpr std::string_view kColorTex = "_ColorTex";
inline constexpr std::string_view kColorID = "_ColorID";
inline constexpr std::string_view kPolishTex = "_PolishTex";
inline constexpr std::string_view kColor = "_Color";

class Material {
public:
    explicit Material(const Shader& shader, std::string name = {});
    // A copy refers to the same textures; changing either material leaves the other alone.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    static std::shared_ptr<Material> Create(const Shader& shader, std::string name = {});
    // Throws std::invalid_argument for a shader name nobody registered.
    static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = {});
    static std::shared_ptr<Material> Copy(const Material& source);

    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader& shader);
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Textures. A texture property that was never set reads as null with scale (1, 1) and
    // offset (0, 0).
    void SetTexture(std::string_view property, TexturePtr texture);
    TexturePtr GetTexture(std::string_view property) const;
    bool HasTexture(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;

    TexturePtr MainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(TexturePtr texture) { SetTexture(kMainTex, std::move(texture)); }
    Vector2 MainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureScale(Vector2 s) { SetTextureScale(kMainTex, s); }
    Vector2 MainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset(kMainTex, o); }

    // Numbers. Reading a property that was never set gives 0 (a colour: clear black).
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    bool HasFloat(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    bool HasVector(std::string_view property) const;

    // The tint every built-in shader multiplies by ("_Color", white when not set).
    Color TintColor() const { return HasColor(kColor) ? GetColor(kColor) : Color::White(); }

    // Counts changes, so caches can tell when to rebuild.
    std::uint64_t Version() const { return version_; }

private:
    enum class ValueKind { Float, Color, Vector };
    struct TextureSlot {
        std::string property;
        TexturePtr texture;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
    };
    struct ValueSlot {
        std::string property;
        ValueKind kind;
        Vector4 value;
    };

    TextureSlot& TextureSlotFor(std::string_view property);
    const TextureSlot* FindTexture(std::string_view property) const;
    void SetValue(std::string_view property, ValueKind kind, Vector4 value);
    const ValueSlot* FindValue(std::string_view property, ValueKind kind) const;

    const Shader* shader_;
    std::string name_;
    std::vector<TextureSlot> textures_;
    std::vector<ValueSlot> values_;
    std::uint64_t version_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
