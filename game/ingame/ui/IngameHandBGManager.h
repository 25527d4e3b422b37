#pragma once
// The hand-skin panel: it steps the skin without reporting it, moves out of the way
// once the player works on a nail, and comes back when the set has returned to the
// overview.
#include "engine/core/Ref.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"
#include "game/ingame/ui/UITween.h"

namespace Game {

class IngameHandBGManager : public MessengerBehaviour {
public:
    // Set in the scene.
    Engine::Ref<UITween> uiMoveTween;

    bool IsOut() const { return isOut; }
    int ID() const { return id; }

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeStep(EIngameState state);
    void OnScaleNailDone(int id);
    // The next skin colour, without analytics (bound in the scene).
    void ChangeHandColor();

private:
    bool isOut = false;
    int id = 0;
};

}  // namespace Game
