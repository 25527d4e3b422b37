/*
 * Keeps the maps in an endless row by carrying the map at one end over to the other as the view
 * moves on. A press or a glide raises `scrolling`; while it is up, Update has OnDrag find the map
 * under this object's x, broadcast it and call SwapPosition on a change. Release and the end of a
 * glide both go through OnUp, which lowers the flag after a delay. The swaps rely on listMapInfor
 * running from left to right.
 */
#include "game/home/ScrollManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/ETutotialPosition.h"
#include "game/home/BoardUI.h"
#include "game/home/MapUI.h"
#include "game/ingame/EnumText.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

namespace {
constexpr float kMapStopShort = 0.2f;
constexpr float kBoardStopShort = 2;
constexpr float kMapThreeStopPast = 0.1f;
constexpr float kMapsPerSecond = 5;
}  // namespace

void ScrollManager::Start() {
    BuildRow();
}

void ScrollManager::OnDestroy() {
    moveTween.Kill();
    countScrollingTween.Kill();
}

void ScrollManager::BuildRow() {
    listMapInfor.clear();
    for (std::size_t i = 0; i < listTranPoints.size(); ++i) {
        Engine::Transform* anchor = listTranPoints[i].Get();
        // An empty slot is skipped but still uses up its number, so a real index stays the place
        // in listTranPoints.
        if (!anchor) continue;
        const MapUI* map = anchor->gameObject().GetComponent<MapUI>();
        std::vector<float> boards;
        if (map) {
            for (const Engine::Ref<BoardUI>& board : map->listBoardUI)
                if (board) boards.push_back(board->transform().LocalPosition().x);
        }
        const int index = static_cast<int>(i);
        // An anchor without a MapUI gets width 0, and OnDrag can then never find the view inside
        // it.
        listMapInfor.emplace_back(index, index, anchor->Position().x, anchor, map ? map->width : 0,
                                  std::move(boards));
    }
}

void ScrollManager::Construct(bool value) {
    if (value) {
        if (moveScript) moveScript->SetEnabled(true);
        return;
    }
    ForcePositon(!DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton));
}

void ScrollManager::ForcePositon(bool musToMove) {
    StartCoroutine(IEForcePositon(musToMove));
}

Engine::Routine ScrollManager::IEForcePositon(bool musToMove) {
    // Stays off when the routine ends; Construct(true) switches it on again.
    if (moveScript) moveScript->SetEnabled(false);
    Messenger::Broadcast(GameEvent::LockInput, true);
    if (!musToMove) {
        Messenger::Broadcast(GameEvent::FirstHomeMove, true);
        Messenger::Broadcast(GameEvent::LockInput, false);
        co_return;
    }
    AnalyticsEvents::StartTutorial(ETutotialPosition::HomeDeasignButton);
    // Reaches the leftmost map in 0.1 seconds and rests there for the remainder of the second.
    if (!listMapInfor.empty()) GlideTo(listMapInfor.front().WorldPosition(), 0.1f);
    co_await Engine::WaitForSeconds{1};
    // Looked up after the wait, because swaps during the glide move the records within the vector.
    if (const MapInfor* centre = FirstWithRealIndex(kCenterMap))
        GlideTo(centre->WorldPosition(), 1);
    co_await Engine::WaitForSeconds{1};
    Messenger::Broadcast(GameEvent::FirstHomeMove, true);
    Messenger::Broadcast(GameEvent::LockInput, false);
}

void ScrollManager::Update() {
    // Press before release: when both fall in one frame, the release's countdown is the one that
    // stands.
    if (Engine::Input::GetPointerDown()) OnDown();
    if (Engine::Input::GetPointerUp()) OnUp();
    if (scrolling) OnDrag();
}

void ScrollManager::OnDown() {
    // A countdown left from the last release would otherwise end the following in the middle of
    // this press.
    countScrollingTween.Kill();
    scrolling = true;
}

void ScrollManager::OnUp() {
    countScrollingTween.Kill();
    // The row may still coast after the finger lifts, so it is followed a little longer.
    countScrollingTween = Engine::DelayedCall(
        kFollowAfterReleaseSeconds, [this] { scrolling = false; }, false);
}

void ScrollManager::OnDrag() {
    const float x = transform().Position().x;
    oldIndex = currentIndex;
    for (const MapInfor& map : listMapInfor) {
        const float half = map.Width() / 2;
        // Both comparisons are strict: exactly on a seam no map matches, and the former index
        // stays.
        if (map.WorldPosition() - half < x && x < map.WorldPosition() + half) {
            currentIndex = map.CurrentIndex();
            // Broadcasts Scroll on every frame of following, even when the map is the same.
            SetCurrentRealIndex(map.RealIndex());
            break;
        }
    }
    // Done after the loop, since the swap erases from the vector the loop walks.
    if (currentIndex != oldIndex) SwapPosition();
}

void ScrollManager::SwapPosition() {
    if (listMapInfor.size() < 2) return;
    dir = currentIndex < oldIndex ? -1 : 1;
    if (dir == 1) {
        // A copy, changed before the erase, because erasing makes references into the vector
        // invalid. With slots 0 to 4, going from 2 to 3 turns slot 0 into slot 5; if the last map
        // stands at 40 and both are 20 wide, the new centre is 50 + 10 = 60. The real index does
        // not change.
        MapInfor moved = listMapInfor.front();
        const MapInfor& last = listMapInfor.back();
        moved.SetCurrentIndex(last.CurrentIndex() + 1);
        moved.SetPosition(last.WorldPosition() + last.Width() / 2, 1);
        listMapInfor.erase(listMapInfor.begin());
        listMapInfor.push_back(std::move(moved));
    } else {
        MapInfor moved = listMapInfor.back();
        const MapInfor& first = listMapInfor.front();
        moved.SetCurrentIndex(first.CurrentIndex() - 1);
        moved.SetPosition(first.WorldPosition() - first.Width() / 2, -1);
        listMapInfor.pop_back();
        listMapInfor.insert(listMapInfor.begin(), std::move(moved));
    }
}

void ScrollManager::SetCurrentRealIndex(int value) {
    currentRealIndex = value;
    Messenger::Broadcast(GameEvent::Scroll, value);
}

const MapInfor* ScrollManager::FirstWithRealIndex(int realIndex) const {
    for (const MapInfor& map : listMapInfor)
        if (map.RealIndex() == realIndex) return &map;
    return nullptr;
}

void ScrollManager::StopMoves() {
    moveTween.Kill();
    countScrollingTween.Kill();
    // A glide counts as scrolling, so that the row is rearranged under it as under a finger.
    scrolling = true;
}

void ScrollManager::GlideTo(float x, float seconds) {
    StopMoves();
    // Leftover inertia would move the row against the tween.
    if (moveScript) moveScript->StopInertia();
    moveTween =
        Engine::DOMoveX(transform(), x, seconds).SetEase(Engine::Ease::OutSine).OnComplete([this] {
            OnUp();
        });
}

void ScrollManager::MoveToRealIndex(int toIndex, float& effectTime) {
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::move);
    // Map 1 to map 4 takes 3 / 5 = 0.6 seconds. The caller gets the time even if the row is empty
    // and nothing moves.
    effectTime = static_cast<float>(std::abs(currentRealIndex - toIndex)) / kMapsPerSecond;
    const MapInfor* map = FirstWithRealIndex(toIndex);
    if (!map && listMapInfor.empty()) return;
    // An index not in the row falls back to the leftmost map.
    const float target = map ? map->WorldPosition() : listMapInfor.front().WorldPosition();
    const bool right = target > transform().Position().x;
    // Ends on the near side: for a target of 20, at 19.8 from the left and 20.2 from the right.
    GlideTo(right ? target - kMapStopShort : target + kMapStopShort, effectTime);
}

void ScrollManager::MoveToRealIndex(int toIndex, int boardID, float& effectTime) {
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::move);
    effectTime = kBoardMoveSeconds;
    const MapInfor* map = FirstWithRealIndex(toIndex);
    if (!map && listMapInfor.empty()) return;
    float offset = 0;
    // A board number out of range keeps offset 0 and so aims from the map's centre.
    if (map && !map->XChilds().empty() && boardID >= 0 &&
        boardID < static_cast<int>(map->XChilds().size()))
        offset = map->XChilds()[static_cast<std::size_t>(boardID)];
    const float centre = map ? map->WorldPosition() : listMapInfor.front().WorldPosition();
    const bool right = centre > transform().Position().x;
    // The 2 is added in the direction of travel: a board at 3 in a map at 20, reached from the
    // left, gives 25.
    GlideTo(offset + centre + (right ? kBoardStopShort : -kBoardStopShort), effectTime);
}

void ScrollManager::MoveToRealIndex() {
    constexpr int kMapThree = 3;
    const float seconds =
        static_cast<float>(std::abs(currentRealIndex - kMapThree)) / kMapsPerSecond;
    const MapInfor* map = FirstWithRealIndex(kMapThree);
    if (!map && listMapInfor.empty()) return;
    const float target = map ? map->WorldPosition() : listMapInfor.front().WorldPosition();
    const bool right = target > transform().Position().x;
    // Ends slightly beyond the centre: for 30, at 30.1 from the left and 29.9 from the right.
    GlideTo(right ? target + kMapThreeStopPast : target - kMapThreeStopPast, seconds);
}

}  // namespace Game
