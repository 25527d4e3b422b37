#pragma once
// The home maps by their number, for the parts of the home screen that go from an item
// to its map and board.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/home/MapUI.h"

namespace Game {

class MapsManager : public Engine::Component {
public:
    // Set in the scene.
    std::vector<Engine::Ref<MapUI>> mapUIList;

    const std::vector<Engine::Ref<MapUI>>& MapUIList() const { return mapUIList; }

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
