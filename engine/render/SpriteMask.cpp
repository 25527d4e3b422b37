/*
 * Keeps the mask registered with a render service while it is enabled, remembering which one so
 * that it leaves the service it joined even if Current has changed since.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderService.h"

namespace Engine {

// Covers destruction without a preceding OnDisable; after OnDisable the pointer is null and
// nothing is unregistered twice.
SpriteMask::~SpriteMask() {
    if (registeredWith_) registeredWith_->Unregister(*this);
}

void SpriteMask::OnEnable() {
    registeredWith_ = &RenderService::Current();
    registeredWith_->Register(*this);
}

void SpriteMask::OnDisable() {
    if (registeredWith_) registeredWith_->Unregister(*this);
    registeredWith_ = nullptr;
}

Rect SpriteMask::LocalBounds() const {
    return sprite_ ? sprite_->Bounds() : Rect{};
}

Rect SpriteMask::WorldBounds() const {
    if (!sprite_) return {};
    return WorldRectOf(transform().LocalToWorldMatrix(), LocalBounds());
}

}  // namespace Engine
