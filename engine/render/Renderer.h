#pragma once
// Base of everything a camera draws from the scene: a list of materials, a place in the
// drawing order (sorting layer, order in layer) and how it reacts to sprite masks.
//
// Materials: the shared list is whatever was assigned, possibly the same material objects
// other renderers use. The first call of material() or materials() gives this renderer
// private copies of the entries it does not own yet, and from then on both ways see the
// copies (until new shared materials are assigned).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace Engine {

class RenderContext;
class RenderService;

class Renderer : public Component {
public:
    ~Renderer() override;

    // ---- materials ----
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    // The first material, or null.
    MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(MaterialPtr material);
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    // The renderer's own copies (made on first access).
    const std::vector<MaterialPtr>& materials();
    MaterialPtr material();
    // Assigned materials count as the renderer's own: they are not copied again.
    void SetMaterial(MaterialPtr material);
    void SetMaterials(std::vector<MaterialPtr> materials);
    int MaterialCount() const { return static_cast<int>(materials_.size()); }

    // ---- drawing order ----
    int SortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id) { sortingLayerId_ = id; }
    const std::string& SortingLayerName() const;
    // Throws std::invalid_argument for a layer the world does not have.
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    MaskInteraction GetMaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(MaskInteraction m) { maskInteraction_ = m; }

    // World-space rectangle (x, y) that holds everything it draws; empty when it draws
    // nothing. Cameras skip renderers whose bounds they cannot see.
    virtual Rect WorldBounds() const = 0;
    // Adds its quads to the context's list.
    virtual void Draw(RenderContext& context) const = 0;

    // Creation order, the last tie-break of the drawing order.
    std::uint64_t Serial() const { return serial_; }

protected:
    Renderer();
    // Subclasses that override these must call them.
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    std::vector<MaterialPtr> materials_;
    std::vector<const Material*> owned_;  // entries that are this renderer's copies
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
    std::uint64_t serial_;
    RenderService* registeredWith_ = nullptr;
};

}  // namespace Engine
