#pragma once
// Writes a sprite's alpha into the mask buffer, where renderers with a mask interaction
// read it (VisibleInsideMask: shown where the mask is, scaled by its value;
// VisibleOutsideMask: the reverse). A mask under a sorting group acts only on renderers
// of that group; by default it acts on every renderer its camera draws, and with a
// custom range only on those whose (sorting layer, order) lies above back and up to
// front.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {

class RenderService;

class SpriteMask : public Component {
public:
    ~SpriteMask() override;

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    bool IsCustomRangeActive() const { return customRange_; }
    void SetCustomRangeActive(bool active) { customRange_ = active; }
    int FrontSortingLayerID() const { return frontLayer_; }
    int FrontSortingOrder() const { return frontOrder_; }
    void SetFront(int sortingLayerId, int order) {
        frontLayer_ = sortingLayerId, frontOrder_ = order;
    }
    int BackSortingLayerID() const { return backLayer_; }
    int BackSortingOrder() const { return backOrder_; }
    void SetBack(int sortingLayerId, int order) { backLayer_ = sortingLayerId, backOrder_ = order; }

    Rect LocalBounds() const;
    Rect WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    SpritePtr sprite_;
    bool customRange_ = false;
    int frontLayer_ = 0, frontOrder_ = 0;
    int backLayer_ = 0, backOrder_ = 0;
    RenderService* registeredWith_ = nullptr;
};

}  // namespace Engine
