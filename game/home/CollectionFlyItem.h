#pragma once
// The picture of a won item that travels from the gift box to its cell on a board: it
// wobbles while it waits in the ring, and moves to the drawing layer of flying items
// (above the maps and boards) when it leaves. One kind per item type: a polish bottle
// in the polish's colour, a pattern on a little nail, a sticker. Fly items come from
// the home scene's object pool and are used again, so Construct sets every part a
// previous item may have changed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/data/HomeItemSO.h"

namespace Game {

class CollectionFlyItem : public Engine::Component {
public:
    // The drawing layer above the maps and boards.
    static constexpr std::string_view kFlySortingLayer = "Fly";
    static constexpr float kWobbleDegrees = 5;
    static constexpr float kWobbleSeconds = 0.5f;

    // Set in the template.
    Engine::Ref<Engine::Transform> container;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> allRenderer;

    virtual void Construct(const HomeItemSO& item) { itemSO = &item; }

    // Rocks the container back and forth until KillTween.
    void AutoRotate();
    // Stops the rocking and stands the container upright.
    void KillTween();
    void ToFlyLayer();
    const HomeItemSO* ItemSO() const { return itemSO; }

protected:
    // A subclass that overrides Awake calls this too.
    void Awake() override;
    void OnDestroy() override { sequence.Kill(); }
    // Back in the pool: upright, on the template's drawing layers.
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

    const HomeItemSO* itemSO = nullptr;

private:
    Engine::Tween sequence;
    std::vector<int> restLayers;  // of allRenderer
};

class PaintFlyItem : public CollectionFlyItem {
public:
    // Set in the template: one fill per polish kind, each with its own material.
    Engine::Ref<Engine::SpriteRenderer> solidRenderer;
    Engine::Ref<Engine::SpriteRenderer> gradientRenderer;
    Engine::Ref<Engine::SpriteRenderer> glitterRenderer;

    void Construct(const HomeItemSO& item) override;
};

class PatternFlyItem : public CollectionFlyItem {
public:
    // The pattern is drawn on a little nail, twice as tall as wide. A Move pattern's
    // picture has that shape and its tiling is shifted to show its band; the square
    // picture of the others is drawn twice as tall and tiled twice up the nail.
    static constexpr Engine::Vector2 kMoveOffset{0, 1};
    static constexpr Engine::Vector2 kSquareTiling{1, 2};

    // Set in the template.
    Engine::Ref<Engine::SpriteRenderer> mainRenderer;

    void Construct(const HomeItemSO& item) override;

protected:
    void Awake() override;

private:
    // The template's placement and tiling (for a picture twice as tall as wide).
    Engine::Vector3 restScale{1, 1, 1};
    Engine::Vector2 restOffset{0, 0};
    Engine::Vector2 restTiling{1, 1};
};

class StickerFlyItem : public CollectionFlyItem {
public:
    // Set in the template.
    Engine::Ref<Engine::SpriteRenderer> mainRenderer;

    void Construct(const HomeItemSO& item) override;
};

}  // namespace Game
