#pragma once
// The five-nail overview of the level mode: a miniature of the level's target hand or
// foot. It turns, moves and zooms onto the selected nail (and the mascot comes in),
// returns to rest when the nail is finished, and shows the set's skin.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EDesignType.h"
#include "game/data/LevelInforDataSO.h"
#include "game/data/NailLevelInfor.h"
#include "game/ingame/seams/UIMascotSeam.h"
#include "game/ingame/ui/StepNailItemUI.h"

namespace Game {

class StepNailUI : public MessengerBehaviour {
public:
    static constexpr float kPoseSeconds = 0.5f;

    // Set in the scene.
    Engine::Ref<UIMascotSeam> uiMascot;
    std::vector<Engine::Ref<StepNailItemUI>> stepNailItems;  // by nail index
    Engine::Ref<Engine::Image> bg;
    EDesignType designType = EDesignType::Nail;
    Engine::Ref<Engine::RectTransform> container;
    Engine::Vector2 rootAnchor{0, 0};

    // Draws the level's five targets and its skin.
    void Construct(const LevelInforDataSO& level);

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeHandBG(int id);
    void OnSelectNail(NailLevelInfor target);
    void OnFishishNail(int id);

protected:
    void OnDestroy() override;

private:
    StepNailItemUI* Item(int index) const;
    void ShowSkin(EDesignType design, int id);

    Engine::Sequence sequence;
};

}  // namespace Game
