#pragma once
// Flies one won item into its cell: the item pops, then glides along a curve through a
// raised midpoint to the cell while it turns and shrinks, a link effect marks the cell
// on the way, the cell's locked content is hidden as the item arrives, a landing sound
// (rising with the item's place in the queue) and a light haptic tick greet it, and
// the cell, lifted above its neighbours, is unlocked as the item settles and goes back
// to the pool.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "framework/lifecycle/SceneSingleton.h"
#include "game/home/BoardUI.h"
#include "game/home/CollectionFlyItem.h"
#include "game/home/MapsManager.h"

namespace Game {

class HomeFlyItemManager : public LFramework::SceneSingleton<HomeFlyItemManager> {
public:
    static constexpr std::string_view kFullTypeName = "Game.HomeFlyItemManager";
    // The flight's timeline, in seconds from its start.
    static constexpr float kPopSeconds = 0.05f;
    static constexpr float kPopScale = 1.1f;
    static constexpr float kLinkAt = 0.2f;
    static constexpr float kTravelFrom = 0.1f;
    static constexpr float kTravelSeconds = 0.5f;
    static constexpr float kTravelScale = 1.1f;
    static constexpr float kSettleAt = 0.7f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kSettleSquash = 0.9f;
    static constexpr float kTotalSeconds = 0.7f;
    static constexpr float kMidpointRise = 1;  // the midpoint is raised by up to this much
    static constexpr int kCurveResolution = 10;

    // Set in the scene.
    Engine::Ref<MapsManager> mapsManager;
    Engine::Template vfxLink;

    // Starts the flight of flyItem, the index-th of its presentation (from 0), and
    // gives in totalTime how long the presentation should give it; without a board or a
    // cell for the item nothing flies and totalTime is 0.
    void Fly(CollectionFlyItem& flyItem, float& totalTime, int index);

    static BoardUI* FintBoardUI(const MapUI& map, int id);
    static CollectionItemUI* FintByID(const BoardUI& boardUI, int id);
    // The cell an item lands in, if its map, board and cell exist.
    CollectionItemUI* CellOf(const HomeItemSO& item) const;

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
