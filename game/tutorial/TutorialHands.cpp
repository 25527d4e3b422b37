/*
 * Decides when a nail has enough paint and which hint follows. The Update methods share one gate:
 * a pointer lift after the zoom-in, enough coverage in colorList, and finish to let it through
 * once. Hand0 then ends the drawing hint and broadcasts the tab hints itself, led on by the
 * pattern, color and sticker selections. The other hands ask NextStepTutorialSeam for the
 * next-step hand, Hand4 after a delay that a new touch cancels.
 */
#include "game/tutorial/TutorialHands.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/DelayedCall.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/Nail.h"
#include "game/ingame/seams/NextStepTutorialSeam.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;
using P = ETutotialPosition;

namespace {

constexpr float kCoveredShare = 0.8f;

void RequestNextStepHand(float seconds, ETutotialPosition position) {
    if (NextStepTutorialSeam* next = NextStepTutorialSeam::Find())
        next->ShowNextTutorial(seconds, position);
}

}  // namespace

// Adds up the counts of every color in every counter, but measures them against the first
// counter's total alone. With a total of 1000, a sum of 800 is not enough and 801 is. An empty
// list or an unset first counter is never complete; later unset counters are skipped.
bool CoverageComplete(const std::vector<Engine::Ref<Engine::ColorCounter>>& colorList) {
    if (colorList.empty() || !colorList.front()) return false;
    int solid = 0;
    for (const Engine::Ref<Engine::ColorCounter>& counter : colorList) {
        if (!counter) continue;
        for (int i = 0; i < static_cast<int>(counter->Colors().size()); ++i)
            solid += counter->Count(i);
    }
    return static_cast<float>(solid) >
           kCoveredShare * static_cast<float>(colorList.front()->Total());
}

// Limits the coverage count to the frame of a pointer lift, as callers test this first. Without an
// IngameManager it is false.
bool PaintingJustLifted() {
    const IngameManager* driver = IngameManager::Instance();
    return driver && driver->ZoomInDone && Engine::Input::GetPointerUp();
}

// ---- nail 0 ----

void Hand0::Start() {
    listening = true;
    MessengerBehaviour::Start();
}

void Hand0::AddListener() {
    Messenger::AddListener<int>(GameEvent::SelectPattern, {this, &Hand0::OnSelectPattern});
    Messenger::AddListener<float>(GameEvent::SelectColor, {this, &Hand0::OnSelectColor});
    Messenger::AddListener<int>(GameEvent::SelectSticker, {this, &Hand0::OnSelectSticker});
}

void Hand0::RemoveListener() {
    Messenger::RemoveListener<int>(GameEvent::SelectPattern, {this, &Hand0::OnSelectPattern});
    Messenger::RemoveListener<float>(GameEvent::SelectColor, {this, &Hand0::OnSelectColor});
    Messenger::RemoveListener<int>(GameEvent::SelectSticker, {this, &Hand0::OnSelectSticker});
}

void Hand0::OnDisable() {
    // The flag lets the listeners be removed once, whichever of OnDisable and OnDestroy comes
    // first.
    if (!listening) return;
    listening = false;
    RemoveListener();
}

void Hand0::OnDestroy() {
    if (listening) RemoveListener();
    listening = false;
}

void Hand0::Update() {
    if (finish || !PaintingJustLifted() || !CoverageComplete(colorList)) return;
    finish = true;
    if (!DataMain::IsDoneTutorial(P::DrawFingle)) {
        AnalyticsEvents::CompleteTutorial(P::DrawFingle);
        // Has to go out before the pattern hint below: MaskUI hides its canvas on this broadcast
        // and would otherwise take the new spotlight away.
        Messenger::Broadcast(GameEvent::Tutorial, P::DrawFingle, Engine::Vector3(0), false);
        DataMain::SetDoneTutorial(P::DrawFingle);
        const IngameManager* driver = IngameManager::Instance();
        if (const Nail* nail = driver ? driver->CurrentNail() : nullptr) {
            if (NailLayer* polish = nail->PaintAbleLayer()) polish->ChangeMainTex();
        }
    }
    if (!DataMain::IsDoneTutorial(P::OpenPatternPopup) && buttonPattern) {
        AnalyticsEvents::StartTutorial(P::OpenPatternPopup);
        Messenger::Broadcast(GameEvent::Tutorial, P::OpenPatternPopup, buttonPattern->Position(),
                             true);
    }
}

// Both parameters are taken by value because the coroutine outlives the call. The done check comes
// after the frame's wait, so it also sees what was recorded in the meantime.
Engine::Routine Hand0::IEShowTab(ETutotialPosition position, Engine::Ref<Engine::Transform> at) {
    co_await Engine::NextFrame{};
    if (DataMain::IsDoneTutorial(position) || !at) co_return;
    AnalyticsEvents::StartTutorial(position);
    Messenger::Broadcast(GameEvent::Tutorial, position, at->Position(), true);
}

void Hand0::OnSelectPattern(int) {
    StartCoroutine(IEShowTab(P::OpenStickerPopup, buttonSticker));
}

// A color leads to the same tab as a pattern, so either choice moves the player on to the
// stickers.
void Hand0::OnSelectColor(float) {
    StartCoroutine(IEShowTab(P::OpenStickerPopup, buttonSticker));
}

void Hand0::OnSelectSticker(int) {
    StartCoroutine(IEShowTab(P::Finish, buttonFinish));
}

// ---- nails 1 to 4 ----

template <ETutotialPosition kAfterDraw>
void HandAfterDraw<kAfterDraw>::Update() {
    if (finish || !PaintingJustLifted() || !CoverageComplete(colorList)) return;
    finish = true;
    // Even with no delay the request goes through ShowNextTutorial, which cancels one still
    // waiting.
    RequestNextStepHand(0, kAfterDraw);
}

// The template's Update is defined in this source file, so each position used elsewhere needs its
// own instantiation here or it will not link.
template class HandAfterDraw<P::AfterDrawHand1>;
template class HandAfterDraw<P::AfterDrawHand2>;
template class HandAfterDraw<P::AfterDrawHand3>;

void Hand4::Update() {
    // A new touch means the player is still painting, so the waiting request is dropped; the next
    // lift with enough coverage starts the delay afresh.
    if (Engine::Input::GetPointerDown()) delayCall.Kill();
    if (finish || !PaintingJustLifted() || !CoverageComplete(colorList)) return;
    delayCall.Kill();
    delayCall = Engine::DelayedCall(kDelaySeconds, [this] {
        // Set only when the delay runs out. Set at the lift, it would block the retry after a
        // cancelled wait.
        finish = true;
        RequestNextStepHand(0, P::AfterDrawHand4);
    });
}

}  // namespace Game
