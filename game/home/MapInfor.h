#pragma once
// The map scroller's record of one map: its identity (real index), its slot in the
// endless row (current index), where its centre stands, its width, where its boards
// stand inside it, and its anchor in the scene.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game {

class MapInfor {
public:
    MapInfor(int realIndex, int currentIndex, float worldPosition, Engine::Transform* transform,
             float width, std::vector<float> xChilds)
        : realIndex(realIndex),
          currentIndex(currentIndex),
          worldPosition(worldPosition),
          width(width),
          xChilds(std::move(xChilds)),
          transform(transform) {}

    int RealIndex() const { return realIndex; }
    int CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int value) { currentIndex = value; }
    float WorldPosition() const { return worldPosition; }
    void SetWorldPosition(float value) { worldPosition = value; }
    float Width() const { return width; }
    const std::vector<float>& XChilds() const { return xChilds; }
    Engine::Transform* Transform() const { return transform.Get(); }

    // Places the map beside a neighbour whose edge is at prevItemPosition: to its right
    // for dir 1, to its left for dir -1. The anchor moves with it.
    void SetPosition(float prevItemPosition, float dir);

private:
    int realIndex;
    int currentIndex;
    float worldPosition;
    float width;
    std::vector<float> xChilds;
    Engine::Ref<Engine::Transform> transform;
};

}  // namespace Game
