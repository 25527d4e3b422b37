/*
 * Holds all shaders in one process-wide registry, which fills itself with the built-in ones on
 * first use and then serves lookup and registration by name. Names are unique, and the built-in
 * shaders come first in the vector, which is what lets the static-state reset drop the added ones
 * by shortening it.
 */
#include "engine/render/Shader.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/render/BuiltinKernels.h"

namespace Engine {

namespace {

struct Registry {
    // Held by pointer so that a Shader's address stays valid when the vector grows; Find, Get and
    // Register hand these addresses out.
    std::vector<std::unique_ptr<Shader>> shaders;
    size_t builtinCount = 0;

    Registry() {
        using namespace BuiltinKernels;
        // The sprite and UI entries share one prepare function and differ in name or blend mode.
        Add(std::string(ShaderName::kSprite), BlendMode::Over, PrepareSprite);
        Add(std::string(ShaderName::kSpriteAdditive), BlendMode::Additive, PrepareSprite);
        Add(std::string(ShaderName::kSpriteMultiply), BlendMode::Multiply, PrepareSprite);
        Add(std::string(ShaderName::kUI), BlendMode::Over, PrepareSprite);
        Add(std::string(ShaderName::kMaskable), BlendMode::Over, PrepareMaskable);
        Add(std::string(ShaderName::kPaintable), BlendMode::Over, PreparePaintable);
        Add(std::string(ShaderName::kPattern), BlendMode::Over, PreparePattern);
        builtinCount = shaders.size();
    }

    const Shader* Find(std::string_view name) const {
        for (const auto& s : shaders) {
            if (s->Name() == name) return s.get();
        }
        return nullptr;
    }

    const Shader& Add(std::string name, BlendMode blend, Shader::PrepareFunction prepare) {
        // Both checks come before the push, so a refused shader leaves the registry unchanged.
        if (Find(name)) throw std::invalid_argument("a shader named '" + name + "' exists already");
        if (!prepare) throw std::invalid_argument("shader '" + name + "' needs a prepare function");
        shaders.push_back(std::make_unique<Shader>(std::move(name), blend, prepare));
        return *shaders.back();
    }
};

Registry& Shaders() {
    // A function-local static is built on the first call, so other static initialisers can use the
    // registry safely ordered.
    static Registry registry;
    return registry;
}

const StaticState::Registration kReset{[] {
    Registry& r = Shaders();
    // With 7 built-in and 2 added shaders this destroys the last 2, so references to added shaders
    // must not be kept across a reset.
    r.shaders.resize(r.builtinCount);
}};

}  // namespace

Shader::Shader(std::string name, BlendMode blend, PrepareFunction prepare)
    : name_(std::move(name)), blend_(blend), prepare_(prepare) {}

const Shader* Shader::Find(std::string_view name) {
    return Shaders().Find(name);
}

const Shader& Shader::Get(std::string_view name) {
    if (const Shader* s = Find(name)) return *s;
    throw std::invalid_argument("no shader is named '" + std::string(name) + "'");
}

const Shader& Shader::Register(std::string name, BlendMode blend, PrepareFunction prepare) {
    return Shaders().Add(std::move(name), blend, prepare);
}

}  // namespace Engine
