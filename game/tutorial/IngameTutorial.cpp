/*
 * Turns nail selections and completions into a delayed show or an immediate hide of the matching
 * entry in hands. Both handlers go through HideAll first, which also cancels showCall, so an
 * earlier selection cannot bring up its hand after a newer selection or a finish.
 */
#include "game/tutorial/IngameTutorial.h"

#include "engine/tween/DelayedCall.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/ui/GuidedDesign.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

namespace {

// Relies on the enum listing Nail0 to Nail4 in a row, so that id 3 gives Nail3. It does no range
// check; the callers do that.
ETutotialPosition NailPosition(int id) {
    return static_cast<ETutotialPosition>(static_cast<int>(ETutotialPosition::Nail0) + id);
}

}  // namespace

void IngameTutorial::AddListener() {
    Messenger::AddListener<NailLevelInfor>(GameEvent::SelectNail,
                                           {this, &IngameTutorial::OnSelectNail});
    Messenger::AddListener<int>(GameEvent::FishishNail, {this, &IngameTutorial::OnFishishNail});
}

void IngameTutorial::RemoveListener() {
    Messenger::RemoveListener<NailLevelInfor>(GameEvent::SelectNail,
                                              {this, &IngameTutorial::OnSelectNail});
    Messenger::RemoveListener<int>(GameEvent::FishishNail, {this, &IngameTutorial::OnFishishNail});
}

void IngameTutorial::OnDestroy() {
    showCall.Kill();
    MessengerBehaviour::OnDestroy();
}

void IngameTutorial::HideAll() {
    showCall.Kill();
    for (const Engine::Ref<Engine::GameObject>& hand : hands)
        if (hand) hand->SetActive(false);
}

void IngameTutorial::OnSelectNail(NailLevelInfor nail) {
    if (IsTutorialOver()) return;
    HideAll();
    const int id = nail.ID();
    // Checked after HideAll, so an id without a hand still clears the previous one.
    if (id < 0 || id >= static_cast<int>(hands.size())) return;
    // Only the id is captured, as the nail parameter is gone when the call fires. The start is
    // reported even if that entry of hands is unset.
    showCall = Engine::DelayedCall(kShowDelaySeconds, [this, id] {
        if (const Engine::Ref<Engine::GameObject>& hand = hands[static_cast<std::size_t>(id)])
            hand->SetActive(true);
        AnalyticsEvents::StartTutorial(NailPosition(id));
    });
}

void IngameTutorial::OnFishishNail(int id) {
    if (IsTutorialOver()) return;
    HideAll();
    if (id < 0 || id > 4) return;
    AnalyticsEvents::CompleteTutorial(NailPosition(id));
    if (id == 0) DataMain::FinishNail(0);
}

}  // namespace Game
