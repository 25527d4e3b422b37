#pragma once
// The home map's scroller, on the map camera. It follows the camera across the row of
// maps (telling Scroll with the map under it) and keeps the row endless: whenever the
// camera enters another map, the map at the far end moves to the near end. It glides
// the camera to a map or a board on request, and on a first visit shows the row with a
// glide from the first map back to the centre one, input locked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/gesture/CameraDrag.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/home/MapInfor.h"

namespace Game {

class ScrollManager : public Engine::Component {
public:
    // The map the home screen starts on and the centre button returns to.
    static constexpr int kCenterMap = 2;
    static constexpr float kBoardMoveSeconds = 0.4f;
    static constexpr float kFollowAfterReleaseSeconds = 1;

    // Set in the scene.
    std::vector<Engine::Ref<Engine::Transform>> listTranPoints;
    Engine::Ref<Engine::CameraDrag> moveScript;

    // Starts a home visit; `value`: the tutorial part is over.
    void Construct(bool value);
    void ForcePositon(bool musToMove);
    void MoveToRealIndex(int toIndex, float& effectTime);
    void MoveToRealIndex(int toIndex, int boardID, float& effectTime);
    void MoveToRealIndex();

    int CurrentRealIndex() const { return currentRealIndex; }
    // Also tells Scroll.
    void SetCurrentRealIndex(int value);
    int CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int value) { currentIndex = value; }
    int OldIndex() const { return oldIndex; }
    void SetOldIndex(int value) { oldIndex = value; }
    bool Scrolling() const { return scrolling; }
    const std::vector<MapInfor>& ListMapInfor() const { return listMapInfor; }

    void OnDown();
    void OnUp();
    void OnDrag();
    void SwapPosition();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine IEForcePositon(bool musToMove);
    void BuildRow();
    // Stops the move under way and the delayed end of following, and follows.
    void StopMoves();
    void GlideTo(float x, float seconds);
    const MapInfor* FirstWithRealIndex(int realIndex) const;

    int currentIndex = 0;
    int oldIndex = 0;
    int currentRealIndex = 0;
    int dir = 1;
    std::vector<MapInfor> listMapInfor;
    bool scrolling = false;
    Engine::Tween moveTween;
    Engine::Tween countScrollingTween;
};

}  // namespace Game
