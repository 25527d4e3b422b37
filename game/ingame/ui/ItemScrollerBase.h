#pragma once
// What the five item pickers share. A picker serves one scrolling strip of the ingame
// screen: it rebuilds its list of item records on every nail selection, shows its strip
// while the ingame state is its step and hides it otherwise, feeds the strip's cells as
// the list view's data source, and shows a hint hand when the player idles without
// having picked the level's target item.
//
// A picker may sit a nail out (the nail's target has nothing for its step): it then keeps
// its old list and ignores the steps until the next nail selection.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"
#include "game/data/ETutotialPosition.h"
#include "game/data/NailLevelInfor.h"
#include "game/ingame/EWorkingState.h"
#include "game/ingame/ui/HandMoveUI.h"
#include "game/ingame/ui/UITween.h"

namespace Game {

class DataIntent;

class ItemScrollerBase : public MessengerBehaviour, public Engine::IListViewDataSource {
public:
    // The strip coasts into view with this speed (canvas units per second) when it holds
    // at least kCoastFrom records, and loops when it holds more than kLoopAbove.
    static constexpr float kCoastVelocity = 2000;
    static constexpr int kCoastFrom = 8;
    static constexpr int kLoopAbove = 9;

    // Set in the scene.
    Engine::Ref<Game::DataIntent> dataIntent;
    Engine::Ref<Engine::ListView> scroller;
    Engine::Template cellTemplate;
    // The strip's in and out motion. The pickers that choose theirs by gameplay type
    // collect the ones on their own object when they start instead.
    Engine::Ref<UITween> uiTween;
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<HandMoveUI> handMoveUI;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    float showTutorialTime = 5;  // idle seconds before the hint

    EWorkingState WorkingState() const { return workingState; }
    void SetWorkingState(EWorkingState value) { workingState = value; }
    // False while the picker sits the current nail out.
    bool Listener() const { return listener; }
    // The current pick is the level's target.
    bool RightItem() const { return rightItem; }
    bool ShowingTutorial() const { return showingTutorial; }

    // Bound to the strip's value-changed notification: the player is looking around.
    void OnScroll(Engine::Vector2 position);
    // Hides the hint hand and restarts the idle time.
    void HideTutorial();

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectNail(NailLevelInfor levelInfor);
    void OnChangeStep(EIngameState ingameState);

    float GetCellViewSize(Engine::ListView& list, int dataIndex) override;

protected:
    void Start() override;
    void Update() override;

    // The ingame state in which the strip shows.
    virtual EIngameState Step() const = 0;
    // Length of every cell along the strip.
    virtual float CellSize() const = 0;
    virtual int Count() const = 0;
    // True when, in the level mode, the nail's target leaves this picker nothing to do.
    virtual bool SitsOut(const NailLevelInfor&) const { return false; }
    virtual void BuildOffer(const NailLevelInfor& levelInfor) = 0;
    // The strip has come in and been reloaded at its start.
    virtual void OnShown() = 0;
    // The idle time has run out.
    virtual void PlayIdleHint() = 0;
    // The strip's motion is the one of this object whose index is the gameplay type.
    virtual bool TweensByGameplayType() const { return false; }

    // Sets the velocity when the list is long enough to coast.
    void CoastWhenLong(float velocity);
    // Switches the player's scrolling along the strip.
    void SetPlayerScrolling(bool on);
    // Where the cell showing the data index is; zero when it is not in view.
    Engine::Vector3 CellPosition(int dataIndex) const;
    // The hint hand plays once and stays away until something hides it.
    void PlayHintOnce();
    // Unless the position is done: "complete_tutorial", the hint at `at` hidden, done.
    void CompleteTutorial(ETutotialPosition position, Engine::Vector3 at);
    // Nail `id` is in the guided design's finished-nail list.
    static bool NailFinished(int id);
    // The guided design's next-step hand for `position`, one frame from now, when the
    // scene has one.
    static void RequestNextStepHand(ETutotialPosition position);
    // The level for analytics: the level played, or -1 in the free design.
    static int AnalyticsLevel();

    EWorkingState workingState = EWorkingState::None;
    float lastScrollTime = 0;
    bool showingTutorial = false;
    bool rightItem = false;
    bool downing = false;
    bool listener = true;

private:
    UITween* StripTween() const;

    std::vector<Engine::Ref<UITween>> uiTweens;
};

}  // namespace Game
