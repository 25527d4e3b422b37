/*
 * Drives a picker strip through its life. Selecting a nail builds the offer or sits the strip out,
 * a change of step moves it in or out, and while it is at work Update counts idle time towards a
 * hint. Derived pickers supply the step, the records and the kind of hint. The working state gates
 * both the idle count and the picks, and touch, scrolling and leaving the step all go through
 * HideTutorial to restart the count.
 */
#include "game/ingame/ui/ItemScrollerBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/LevelMode.h"
#include "game/ingame/seams/NextStepTutorialSeam.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

void ItemScrollerBase::AddListener() {
    Messenger::AddListener<NailLevelInfor>(GameEvent::SelectNail,
                                           {this, &ItemScrollerBase::OnSelectNail});
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep,
                                         {this, &ItemScrollerBase::OnChangeStep});
}

void ItemScrollerBase::RemoveListener() {
    Messenger::RemoveListener<NailLevelInfor>(GameEvent::SelectNail,
                                              {this, &ItemScrollerBase::OnSelectNail});
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep,
                                            {this, &ItemScrollerBase::OnChangeStep});
}

void ItemScrollerBase::Start() {
    MessengerBehaviour::Start();
    if (TweensByGameplayType()) {
        // Collected before StripTween is asked below, since it looks its tween up in this list.
        for (UITween* tween : gameObject().GetComponents<UITween>()) uiTweens.emplace_back(tween);
    }
    if (UITween* tween = StripTween()) tween->ForceOut();
}

UITween* ItemScrollerBase::StripTween() const {
    if (!TweensByGameplayType()) return uiTween.Get();
    // The gameplay type is the position in the list; a type beyond the tweens present gives none,
    // and callers skip the move.
    const auto index = static_cast<std::size_t>(GameStatic::GameplayType());
    return index < uiTweens.size() ? uiTweens[index].Get() : nullptr;
}

void ItemScrollerBase::OnSelectNail(NailLevelInfor levelInfor) {
    listener = true;
    // A level without an item for this picker clears listener, so the strip ignores step changes
    // until another nail is selected. Outside the level mode the offer is always built.
    if (IsLevelMode() && SitsOut(levelInfor)) {
        listener = false;
        return;
    }
    BuildOffer(levelInfor);
}

void ItemScrollerBase::OnChangeStep(EIngameState ingameState) {
    if (!listener) return;
    if (ingameState != Step()) {
        // Only a strip at work moves out, so passing through several other steps starts the exit
        // once.
        if (workingState != EWorkingState::None) {
            workingState = EWorkingState::None;
            if (UITween* tween = StripTween()) tween->GoOut();
        }
        HideTutorial();
        return;
    }
    workingState = EWorkingState::Working;
    if (container) container->SetActive(true);
    if (UITween* tween = StripTween()) tween->GoIn();
    if (scroller) {
        // The loop setting depends on the new count and is made before the reload that lays the
        // cells out from the start.
        scroller->SetLoop(Count() > kLoopAbove);
        scroller->ReloadData(0);
    }
    OnShown();
}

float ItemScrollerBase::GetCellViewSize(Engine::ListView&, int) {
    return CellSize();
}

void ItemScrollerBase::OnScroll(Engine::Vector2) {
    HideTutorial();
}

void ItemScrollerBase::HideTutorial() {
    lastScrollTime = 0;
    showingTutorial = false;
    if (handMoveUI) handMoveUI->AutoDestroy();
}

void ItemScrollerBase::Update() {
    if (workingState != EWorkingState::Working) return;
    // A press hides the hint and holds the idle count at zero until release. The frame of the
    // release already counts again.
    if (Engine::Input::GetPointerDown()) {
        HideTutorial();
        downing = true;
        return;
    }
    if (Engine::Input::GetPointerUp()) {
        downing = false;
    } else if (downing) {
        return;
    }
    // Once the right item is picked no hint is due, and while one is marked as showing no second
    // one is started.
    if (rightItem || showingTutorial) return;
    lastScrollTime += Engine::Time::DeltaTime();
    if (lastScrollTime > showTutorialTime) {
        PlayIdleHint();
        lastScrollTime = 0;
    }
}

void ItemScrollerBase::PlayHintOnce() {
    // The mark outlasts the hand's single play; the next hint has to wait until HideTutorial
    // clears it.
    showingTutorial = true;
    if (handMoveUI) handMoveUI->Play(false);
}

void ItemScrollerBase::CoastWhenLong(float velocity) {
    if (scroller && Count() >= kCoastFrom) scroller->SetLinearVelocity(velocity);
}

void ItemScrollerBase::SetPlayerScrolling(bool on) {
    if (scrollRect) scrollRect->SetVertical(on);
}

Engine::Vector3 ItemScrollerBase::CellPosition(int dataIndex) const {
    const Engine::ListCellView* cell =
        scroller ? scroller->GetCellViewAtDataIndex(dataIndex) : nullptr;
    // A cell that is not currently laid out has no view, so callers get the zero vector instead of
    // a place on screen.
    return cell ? cell->transform().Position() : Engine::Vector3(0);
}

void ItemScrollerBase::CompleteTutorial(ETutotialPosition position, Engine::Vector3 at) {
    // Makes repeated picks harmless: the position is reported and its hint closed the first time
    // only.
    if (DataMain::IsDoneTutorial(position)) return;
    AnalyticsEvents::CompleteTutorial(position);
    Messenger::Broadcast(GameEvent::Tutorial, position, at, false);
    DataMain::SetDoneTutorial(position);
}

bool ItemScrollerBase::NailFinished(int id) {
    const std::vector<int>& finished = DataMain::FinishTotalNail();
    return std::find(finished.begin(), finished.end(), id) != finished.end();
}

void ItemScrollerBase::RequestNextStepHand(ETutotialPosition position) {
    if (NextStepTutorialSeam* next = NextStepTutorialSeam::Find())
        next->ShowNextTutorial(Engine::Time::DeltaTime(), position);
}

int ItemScrollerBase::AnalyticsLevel() {
    // Outside the level mode there is no level to report, and -1 stands in for it.
    return IsLevelMode() ? GameStatic::CurrentLevel() : -1;
}

}  // namespace Game
