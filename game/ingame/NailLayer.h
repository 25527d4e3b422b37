#pragma once
// One layer of a nail's stack (bare nail, polish, pattern, sticker, icons, shadow,
// shine): a flat mesh with its list of materials, and the few material edits the nail,
// the hand set and the tutorials make on it. Each edit says whether it works on the
// renderer's shared materials (possibly the same objects other renderers use) or on its
// own copies, which the renderer makes on first such access and then sees both ways.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"

namespace Game {

class NailLayer : public Engine::Component {
public:
    // The sorting layers a layer is drawn on: among the scene's items, or above the UI.
    static constexpr std::string_view kItemSortingLayer = "Item";
    static constexpr std::string_view kUISortingLayer = "UI";

    // Set in the scene.
    Engine::Ref<Engine::MeshRenderer> mainMesh;
    Engine::Ref<Engine::SortingGroup> sortingGroup;

    Engine::MeshRenderer* MainMesh() const { return mainMesh.Get(); }

    // Shared: the list becomes exactly `material`.
    void ChangeMaterial(const Engine::MaterialPtr& material);
    // Shared: "_MainTex" of the first material.
    void ChangeMain(const Engine::TexturePtr& texture);
    // Shared: property `key` of the first material; nothing without a renderer or material.
    void SetTexture(std::string_view key, const Engine::TexturePtr& texture);
    void SetFloat(std::string_view key, float value);
    // Shared: "_MaskTex" of every material, when the renderer has a first material.
    void SetMask(const Engine::TexturePtr& texture);
    // Own: "_MaskTex" of every material.
    void ChangeMask(const Engine::TexturePtr& texture);
    // Own: `material` becomes the last of the list.
    void AddMaterials(const Engine::MaterialPtr& material);
    int MaterialsCount();
    // Own: clears the painted polish (see the .cpp).
    void ChangeMainTex();

    // Shared reads of the first material; none (or -1 for a float) when there is none.
    Engine::MaterialPtr GetMaterial() const;
    Engine::TexturePtr GetTexture(std::string_view key) const;
    std::optional<std::string> GetTextureName(std::string_view key) const;
    std::optional<std::string> MainTexName() const;
    float GetFloat(std::string_view key) const;

    // Drawn on the "UI" sorting layer when onUI, on "Item" otherwise.
    void SetLayer(bool onUI);

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
