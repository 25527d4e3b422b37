#pragma once
// Where a sticker or icon sits on its nail, in the nail's decal space: rotation about
// the view axis (degrees), local position (x, y) and local scale (x, y).
#include "engine/core/ContentReader.h"
#include "engine/core/Math.h"
#include "game/data/ContentWrites.h"

namespace Game {

class StickerObjectInfor {
public:
    StickerObjectInfor() = default;
    StickerObjectInfor(float rotation, Engine::Vector2 position, Engine::Vector2 scale)
        : localRotateValue(rotation), localPositonValue(position), localScaleValue(scale) {}
    // From a placed object's rotation and its 3D position and scale (z is dropped).
    StickerObjectInfor(float rotation, Engine::Vector3 position, Engine::Vector3 scale)
        : StickerObjectInfor(rotation, Engine::Vector2(position), Engine::Vector2(scale)) {}

    float LocalRotateValue() const { return localRotateValue; }
    Engine::Vector2 LocalPositonValue() const { return localPositonValue; }
    Engine::Vector2 LocalScaleValue() const { return localScaleValue; }

    static StickerObjectInfor Read(const Engine::ContentNode& node);
    ContentJson ToJson() const;

    friend bool operator==(const StickerObjectInfor&, const StickerObjectInfor&) = default;

private:
    float localRotateValue = 0;
    Engine::Vector2 localPositonValue{0, 0};
    Engine::Vector2 localScaleValue{1, 1};
};

}  // namespace Game
