/*
 * Joins the current render service while enabled and tracks which materials are private to this
 * renderer. owned_ holds bare pointers into the objects that materials_ keeps alive, so each
 * change of materials_ must bring owned_ in line; materials() relies on it to copy just the
 * entries still shared.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderService.h"

namespace Engine {

Renderer::Renderer() : serial_(RenderService::Current().NextSerial()) {}

Renderer::~Renderer() {
    if (registeredWith_) registeredWith_->Unregister(*this);
}

void Renderer::OnEnable() {
    // The service is remembered so that OnDisable and the destructor leave the one that was
    // joined, even if another world is current by then.
    registeredWith_ = &RenderService::Current();
    registeredWith_->Register(*this);
}

void Renderer::OnDisable() {
    if (registeredWith_) registeredWith_->Unregister(*this);
    registeredWith_ = nullptr;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    SetSharedMaterials({std::move(material)});
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    // Copies this renderer made stay its own while it keeps them.
    std::erase_if(owned_, [&](const Material* m) {
        // A pointer left behind could dangle, and a later material at the same address would pass
        // for owned and not be copied.
        return std::none_of(materials_.begin(), materials_.end(),
                            [m](const MaterialPtr& p) { return p.get() == m; });
    });
}

const std::vector<MaterialPtr>& Renderer::materials() {
    for (MaterialPtr& m : materials_) {
        // Null entries stay null. A list {A, A} becomes two separate copies; a second call finds
        // both in owned_ and copies nothing.
        if (!m || std::find(owned_.begin(), owned_.end(), m.get()) != owned_.end()) continue;
        m = Material::Copy(*m);
        owned_.push_back(m.get());
    }
    return materials_;
}

MaterialPtr Renderer::material() {
    const auto& list = materials();
    return list.empty() ? nullptr : list[0];
}

void Renderer::SetMaterial(MaterialPtr material) {
    SetMaterials({std::move(material)});
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    owned_.clear();
    for (const MaterialPtr& m : materials_) {
        if (m) owned_.push_back(m.get());
    }
}

const std::string& Renderer::SortingLayerName() const {
    return RenderService::Current().sortingLayers().NameOf(sortingLayerId_);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerId_ = RenderService::Current().sortingLayers().IdOf(name);
}

}  // namespace Engine
