#pragma once
// Runs one design in the ingame scene: a level of the level mode, or a free design. It
// loads the hand or foot set and the level record, tells every ingame component the step
// the player is in (the ChangeStep broadcast), zooms the set onto the selected nail and
// back to the five-nail overview, decides the next step of the selected nail, reacts to a
// finished nail and, after the fifth nail of a level, has the nails photographed and
// returns home with the level counter advanced. It grants the level's gift items for the
// home screen to deliver and reports the play to analytics and the ad facade. What must
// outlive the scene goes to DataMain (saved) and GameStatic (carried to the next scene).
#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/capture/ScreenCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Sequence.h"
#include "framework/lifecycle/Singleton.h"
#include "game/data/EIngameState.h"
#include "game/data/HomeItemSO.h"
#include "game/data/LevelDataSO.h"
#include "game/data/LevelInforDataSO.h"
#include "game/data/NailTransformInfor.h"
#include "game/ingame/FlashImage.h"
#include "game/ingame/Nail.h"
#include "game/ingame/TotalNail.h"
#include "game/ingame/seams/BrushManagerSeam.h"
#include "game/ingame/seams/CaptureRoutinesSeam.h"

namespace Game {

class DataIntent;

class IngameManager : public LFramework::Singleton<IngameManager> {
public:
    static constexpr std::string_view kFullTypeName = "Game.IngameManager";
    // The five-nail overview and its place in each mode.
    static constexpr float kOverviewScale = 2.5f;
    static constexpr Engine::Vector3 kLevelOverviewPosition{5, 2.45f, 0};
    static constexpr Engine::Vector3 kFreeOverviewPosition{0, 2.45f, 0};
    static constexpr float kHideBrushesSeconds = 0.2f;
    static constexpr float kShowFinishedNailSeconds = 2;
    static constexpr float kHideLoadingDelaySeconds = 1;
    static constexpr float kLoadHomeDelaySeconds = 0.2f;
    static constexpr float kCallFinishSpacingSeconds = 1;
    // The nails finished in one level.
    static constexpr int kLevelNailCount = 5;
    // The free design's starting nail shapes: fingernail mask 0, toenail mask 3.
    static constexpr int kFreeNailMask = 0;
    static constexpr int kFreeToeNailMask = 3;

    // `storedState` is the ingame state the scene starts with.
    explicit IngameManager(EIngameState storedState = EIngameState::None)
        : ingameState(storedState) {}

    // Set in the scene.
    Engine::Ref<TotalNail> hand;
    Engine::Ref<TotalNail> foot;
    std::shared_ptr<const LevelDataSO> levelDataSO;
    Engine::Ref<Engine::GameObject> vfxFullScreen;
    // The target record of the free design.
    std::shared_ptr<const LevelInforDataSO> freeHandSO;
    Engine::Ref<Game::DataIntent> dataIntent;
    Engine::Ref<Engine::ScreenCapture> screenCapture;
    Engine::Ref<BrushManagerSeam> brushManager;
    Engine::Ref<FlashImage> flashImage;
    Engine::Ref<CaptureRoutinesSeam> captureRoutines;

    // Set when the set has first zoomed onto a nail, and when a zoom-out starts; never
    // cleared. The tutorial's drawing checks wait for it.
    bool ZoomInDone = false;

    EIngameState IngameState() const { return ingameState; }
    Nail* CurrentNail() const { return currentNail.Get(); }
    int CurrentNailID() const { return currentNailID; }
    Game::DataIntent* DataIntent() const { return dataIntent.Get(); }
    BrushManagerSeam* BrushManager() const { return brushManager.Get(); }
    // The foot for a toenail design, else the hand.
    TotalNail* CurrentWorkingNail() const;
    // The set in use, chosen when the level loads.
    TotalNail* UsedSet() const { return totalNail.Get(); }
    int TotalFinishNail() const { return totalFinishNail; }
    // The gift items granted by this level.
    const std::vector<const HomeItemSO*>& ItemListToUnlock() const { return itemListToUnlock; }
    // While on, the next picture written goes to the share sheet (and the switch goes
    // off). Off when the scene starts; every free-design capture clears it.
    bool ShareSwitch() const { return shareSwitch; }
    void SetShareSwitch(bool value) { shareSwitch = value; }

    // Stores the state and broadcasts ChangeStep (also when it is the current state).
    void SetIngameState(EIngameState value);
    // SetIngameState unless it is the current state.
    void ChangeStateByButton(EIngameState eIngameState);
    // The current state moved by `dir`, kept within None .. Finish, unless unchanged.
    void ChangeStateByButton(int dir);
    // The selected nail moves on to its next step.
    void FillNextState();
    void SelectNail(int itemIndex);
    // Nail `id` has entered its Finish step.
    void FishishNail(int id);
    // Back to the overview without finishing the nail.
    void PauseDeasign();
    void ShowTargetVFX();
    // The first-play hints: start on nail 0, or point at nail 1.
    void ShowIngameClickFingleTutorial();
    // Opens the loading cover.
    void HideLoading();
    // The free-design capture; `action` may be empty.
    void MoveAndCapture(std::function<void()> action);
    // The level-completion capture.
    void CaptureFrame();
    void ForceFinish();
    // Every nail of the set runs through its steps, one second apart.
    void CallFinish();
    void ShowInterstitial();
    // The loading cover has closed after the level's capture: advance and go home.
    void OnLevelComplete();
    // The capture package wrote a picture: it joins the player's pictures, and goes to
    // the share sheet while the share switch is on.
    void OnPictureWritten(const Engine::WrittenPicture& screenshot);

    // "timeplayed": the elapsed seconds in single precision, rounded to the nearest
    // whole number, ties to even.
    static int TimePlayed(double elapsedSeconds);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LoadLevel();
    void SetupByDesignType();
    void DelayConstruct();
    void SetUnlockItem();
    const LevelInforDataSO* CurrentLevelRecord() const;
    const LevelInforDataSO* TargetRecord() const;
    // The analytics level: the level played, or -1 in the free design.
    int AnalyticsLevel() const;
    void ShowAllNails();
    // Kills the running pose tween and tweens the set to a new pose.
    void MoveSetTo(float rotationZ, Engine::Vector3 position, float scale,
                   std::function<void()> onComplete);
    void MoveSetToOverview(std::function<void()> onComplete);
    void ScheduleCall(float seconds, void (IngameManager::*call)());
    Engine::Routine IEInvoke(float seconds, void (IngameManager::*call)());
    Engine::Routine DelayFishishNail(int id);
    Engine::Routine IEPauseDeasign();
    Engine::Routine IECallFinish();
    void ShowRatePrompt();
    void DelayOnLevelComplete();

    Engine::Ref<TotalNail> totalNail;
    Engine::Ref<Nail> currentNail;
    EIngameState ingameState;
    std::vector<const HomeItemSO*> itemListToUnlock;
    Engine::Sequence sequenceScaleAndMove;
    int currentNailID = -1;
    int totalFinishNail = 0;
    std::chrono::system_clock::time_point startTime;
    Engine::ConnectionId pictureWritten = 0;
    bool shareSwitch = false;
    // The level's photographs have begun: it is over, and nothing brings the controls
    // back.
    bool levelCapture = false;
};

}  // namespace Game
