/*
 * Finds the cell that belongs to an item and builds one tween sequence that carries the item
 * there. Fly does its lookups and measurements up front and the sequence plays on after it
 * returns. The callbacks therefore hold Refs to the cell and the item and test them, as either may
 * be gone by then.
 */
#include "game/home/HomeFlyItemManager.h"

#include <algorithm>

#include "engine/core/Haptics.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/LAudioManager.h"
#include "framework/pools/PoolManager.h"
#include "game/home/MapUI.h"

namespace Game {

using LFramework::LAudioManager;

BoardUI* HomeFlyItemManager::FintBoardUI(const MapUI& map, int id) {
    for (const auto& board : map.listBoardUI)
        if (board && board->BoardID() == id) return board.Get();
    return nullptr;
}

CollectionItemUI* HomeFlyItemManager::FintByID(const BoardUI& boardUI, int id) {
    return boardUI.FindItemByID(id);
}

CollectionItemUI* HomeFlyItemManager::CellOf(const HomeItemSO& item) const {
    if (!mapsManager) return nullptr;
    const auto& maps = mapsManager->MapUIList();
    // MapID is a position in the map list, while boards and items are matched by their own ids.
    if (item.MapID() < 0 || item.MapID() >= static_cast<int>(maps.size())) return nullptr;
    const MapUI* map = maps[static_cast<std::size_t>(item.MapID())].Get();
    const BoardUI* board = map ? FintBoardUI(*map, item.BoardID()) : nullptr;
    return board ? FintByID(*board, item.ID()) : nullptr;
}

void HomeFlyItemManager::Fly(CollectionFlyItem& flyItem, float& totalTime, int index) {
    totalTime = 0;
    LAudioManager::playSound(LAudioManager::bubble_effect);
    Engine::Transform& t = flyItem.transform();
    // The item keeps its place in the world as its parent changes. Its local scale is relative to
    // the new parent, so it must be read after this.
    t.SetParent(&transform(), true);
    flyItem.ToFlyLayer();
    CollectionItemUI* cell = flyItem.ItemSO() ? CellOf(*flyItem.ItemSO()) : nullptr;
    // An item without a cell has already changed parent and layer by now; only the sequence is
    // skipped, and totalTime stays 0.
    if (!cell) return;

    // The cell's size as the manager sees it (the boards are scaled on their maps).
    const Engine::Vector3 s = t.LocalScale();
    // With a cell of world scale 0.5 and a manager of 2, c is 0.25: at that local scale the item
    // matches the cell.
    const float c = cell->transform().LossyScale().x / transform().LossyScale().x;
    const Engine::Vector3 p0 = t.Position();
    const Engine::Vector3 p1 = cell->transform().Position();
    Engine::Vector3 m = (p0 + p1) * 0.5f;
    // The offset lies between 1 below and 1 above the middle of the straight line, so the curve
    // differs from flight to flight.
    m.y += Engine::Random::Range(-kMidpointRise, kMidpointRise);

    Engine::Ref<CollectionItemUI> target(cell);
    Engine::Ref<CollectionFlyItem> item(&flyItem);
    const Engine::Template link = vfxLink;
    // Sounds count from 1 and stop at the last one: index 0 gives 1, and from kBoardFlyCount - 1
    // on the result stays kBoardFlyCount.
    const int landing = std::min(index, LAudioManager::kBoardFlyCount - 1) + 1;
    Engine::Sequence sequence = Engine::Sequence::Create();
    sequence.Append(Engine::DOScale(t, s * kPopScale, kPopSeconds).SetEase(Engine::Ease::InBack))
        .Append(Engine::DOScale(t, s, kPopSeconds).SetEase(Engine::Ease::Linear));
    sequence.InsertCallback(kLinkAt, [link, p1] {
        if (link) LFramework::PoolManager::Spawn(link, p1, Engine::Quaternion(1, 0, 0, 0));
    });
    sequence.Insert(kTravelFrom,
                    Engine::DOScale(t, kTravelScale, kTravelSeconds).SetEase(Engine::Ease::Linear));
    sequence.Insert(kTravelFrom,
                    Engine::DORotate(t, cell->transform().EulerAngles(), kTravelSeconds)
                        .SetEase(Engine::Ease::OutBack));
    sequence.Insert(kTravelFrom, Engine::DOPath(t, {p0, m, p1}, kTravelSeconds,
                                                Engine::PathType::CatmullRom, kCurveResolution)
                                     .SetEase(Engine::Ease::OutSine));
    sequence.InsertCallback(kTravelFrom + kTravelSeconds, [target, landing] {
        if (target) target->HideLock();
        LAudioManager::playSound(LAudioManager::BoardFlySound(landing));
        Engine::Haptics::Tick();
    });
    sequence.Insert(
        kSettleAt,
        Engine::DOScale(t, kSettleSquash * c, kSettleSeconds).SetEase(Engine::Ease::Linear));
    sequence.Insert(kSettleAt + kSettleSeconds,
                    Engine::DOScale(t, c, kSettleSeconds).SetEase(Engine::Ease::OutBack));
    // This must stay last, after the settling ends at 0.7 + 0.1 + 0.1 = 0.9 s, because the despawn
    // gives away the object the tweens move.
    sequence.AppendCallback([target, item] {
        if (target) {
            target->MakeLayerUpper(true);
            target->Unlock();
        }
        if (item) LFramework::PoolManager::Despawn(&item->gameObject());
    });
    // That is 0.7 s, less than the sequence takes, so a caller that waits this long goes on while
    // the item is still settling.
    totalTime = kTotalSeconds;
}

}  // namespace Game
