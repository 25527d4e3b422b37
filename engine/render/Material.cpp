/*
 * Keeps a material's properties in two unsorted lists, texture slots and typed values, which are
 * searched by name from the front. Texture setters go through TextureSlotFor and number setters
 * through SetValue; both raise the version, as SetShader does. Getters use FindTexture or
 * FindValue and answer with a default when nothing matches, so reading never adds a slot.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/Shader.h"

namespace Engine {

// Only the shader's address is kept, so the shader must outlive the material and its copies.
Material::Material(const Shader& shader, std::string name)
    : shader_(&shader), name_(std::move(name)) {}

std::shared_ptr<Material> Material::Create(const Shader& shader, std::string name) {
    return std::make_shared<Material>(shader, std::move(name));
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    return Create(Shader::Get(shaderName), std::move(name));
}

// The copy takes over the source's version count too, so equal versions on two materials do not
// mean equal contents.
std::shared_ptr<Material> Material::Copy(const Material& source) {
    return std::make_shared<Material>(source);
}

void Material::SetShader(const Shader& shader) {
    shader_ = &shader;
    ++version_;
}

const Material::TextureSlot* Material::FindTexture(std::string_view property) const {
    for (const auto& t : textures_) {
        if (t.property == property) return &t;
    }
    return nullptr;
}

// Counts a change even if the caller then stores the same value. The returned reference is good
// only until another slot is added, since the vector may move its elements, so callers assign
// through it at once.
Material::TextureSlot& Material::TextureSlotFor(std::string_view property) {
    ++version_;
    for (auto& t : textures_) {
        if (t.property == property) return t;
    }
    // The new slot has no texture but scale (1, 1) and offset (0, 0), so scale and offset may be
    // set before the texture and survive its replacement.
    textures_.push_back({std::string(property), nullptr});
    return textures_.back();
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    TextureSlotFor(property).texture = std::move(texture);
}

TexturePtr Material::GetTexture(std::string_view property) const {
    const TextureSlot* t = FindTexture(property);
    return t ? t->texture : nullptr;
}

// A slot may exist only because a scale or offset was set, so the texture itself is tested as
// well.
bool Material::HasTexture(std::string_view property) const {
    const TextureSlot* t = FindTexture(property);
    return t && t->texture;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    TextureSlotFor(property).scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* t = FindTexture(property);
    return t ? t->scale : Vector2(1, 1);
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    TextureSlotFor(property).offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* t = FindTexture(property);
    return t ? t->offset : Vector2(0, 0);
}

// A name holds one value whatever its kind. After SetFloat and then SetColor on the same name,
// HasFloat is false and GetFloat gives 0.
void Material::SetValue(std::string_view property, ValueKind kind, Vector4 value) {
    ++version_;
    for (auto& v : values_) {
        if (v.property == property) {
            v.kind = kind;
            v.value = value;
            return;
        }
    }
    values_.push_back({std::string(property), kind, value});
}

const Material::ValueSlot* Material::FindValue(std::string_view property, ValueKind kind) const {
    for (const auto& v : values_) {
        if (v.property == property && v.kind == kind) return &v;
    }
    return nullptr;
}

void Material::SetFloat(std::string_view property, float value) {
    SetValue(property, ValueKind::Float, {value, 0, 0, 0});
}
float Material::GetFloat(std::string_view property) const {
    const ValueSlot* v = FindValue(property, ValueKind::Float);
    return v ? v->value.x : 0.0f;
}
void Material::SetColor(std::string_view property, const Color& c) {
    SetValue(property, ValueKind::Color, {c.r, c.g, c.b, c.a});
}
Color Material::GetColor(std::string_view property) const {
    const ValueSlot* v = FindValue(property, ValueKind::Color);
    return v ? Color{v->value.x, v->value.y, v->value.z, v->value.w} : Color::Clear();
}
void Material::SetVector(std::string_view property, Vector4 value) {
    SetValue(property, ValueKind::Vector, value);
}
Vector4 Material::GetVector(std::string_view property) const {
    const ValueSlot* v = FindValue(property, ValueKind::Vector);
    return v ? v->value : Vector4(0, 0, 0, 0);
}
bool Material::HasFloat(std::string_view p) const {
    return FindValue(p, ValueKind::Float);
}
bool Material::HasColor(std::string_view p) const {
    return FindValue(p, ValueKind::Color);
}
bool Material::HasVector(std::string_view p) const {
    return FindValue(p, ValueKind::Vector);
}

}  // namespace Engine
