#pragma once
// Shows the controller of the nail being worked on while the guided design lasts: on a
// nail's selection all five go away and, 0.6 s later, the selected nail's comes up
// ("start_tutorial" for Nail0...Nail4); finishing a nail puts them away ("complete_tutorial"
// for its NailN; nail 0 joins the finished-nail list). Once the guided design is over it
// leaves them as they are.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/NailLevelInfor.h"

namespace Game {

class IngameTutorial : public MessengerBehaviour {
public:
    static constexpr float kShowDelaySeconds = 0.6f;

    // Set in the scene: the objects of Hand0...Hand4, by nail index.
    std::vector<Engine::Ref<Engine::GameObject>> hands;

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectNail(NailLevelInfor nail);
    void OnFishishNail(int id);

protected:
    void OnDestroy() override;

private:
    void HideAll();

    Engine::Tween showCall;
};

}  // namespace Game
