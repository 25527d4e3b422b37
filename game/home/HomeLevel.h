#pragma once
// The home panel of the next level: the level's five-nail preview (hand or foot) and its
// gift box, and the waiting-time counter. It is waiting while the counter runs,
// playable after, and "all done" once every level of the list is finished: then the
// panel shows so instead and takes no taps. A tap on a playable panel covers the screen
// and opens the level.
#include <memory>

#include "engine/anim/PuppetAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/data/LevelDataSO.h"
#include "game/home/AutoScale.h"
#include "game/home/GButton.h"
#include "game/home/GiftAnim.h"
#include "game/home/LevelTimer.h"
#include "game/home/UINail.h"

namespace Game {

class HomeLevel : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<LevelTimer> levelTimer;
    Engine::Ref<UINail> nailUI;
    Engine::Ref<UINail> toeNailUI;
    std::shared_ptr<const LevelDataSO> allLevel;
    Engine::Ref<GButton> btnSelf;
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::GameObject> full;
    Engine::Ref<Engine::PuppetAnimation> skeletonGift;
    Engine::Ref<Engine::Transform> autoRotate;
    Engine::Ref<Engine::SpriteRenderer> autoFade;
    // Pulses: the panel while the level can be played, its gift while the level waits.
    Engine::Ref<AutoScale> autoScaleLevel;
    Engine::Ref<AutoScale> autoScaleFree;
    // Drops the gift box onto the panel as the panel is built.
    Engine::Ref<GiftAnim> giftDrop;
    // The panel's title: the level's number, or that every level is done.
    Engine::Ref<Engine::Text> txtLevel;

    void PlayLevelMode();
    // The wait is over: the panel pulses instead of its gift.
    void OnCounterDone();

    // The stored level is one of the list (not every level is done).
    bool HasLevel() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine IEConstructNextFrame();
    void ConstructSelf();

    Engine::Tween rotateTween;
    Engine::Tween fadeTween;
    bool leaving = false;
};

}  // namespace Game
