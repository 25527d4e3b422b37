/*
 * Slides a button out on SelectNail and back in on ScaleNailDone, through its uiMove. Both
 * handlers ignore the message's payload, so it makes no difference which nail was meant, and
 * without a uiMove they do nothing.
 */
#include "game/ingame/ui/ButtonUIIngame.h"

#include "framework/events/Messenger.h"

namespace Game {

using LFramework::Messenger;

void ButtonUIIngame::Start() {
    MessengerBehaviour::Start();
    onStartDone = true;
}

void ButtonUIIngame::OnDestroy() {
    // A button destroyed before its Start ran skips the base teardown, which keeps the two base
    // calls paired.
    if (onStartDone) MessengerBehaviour::OnDestroy();
}

void ButtonUIIngame::AddListener() {
    Messenger::AddListener<NailLevelInfor>(GameEvent::SelectNail,
                                           {this, &ButtonUIIngame::OnSelectNail});
    Messenger::AddListener<int>(GameEvent::ScaleNailDone, {this, &ButtonUIIngame::OnScaleNailDone});
}

void ButtonUIIngame::RemoveListener() {
    Messenger::RemoveListener<NailLevelInfor>(GameEvent::SelectNail,
                                              {this, &ButtonUIIngame::OnSelectNail});
    Messenger::RemoveListener<int>(GameEvent::ScaleNailDone,
                                   {this, &ButtonUIIngame::OnScaleNailDone});
}

void ButtonUIIngame::OnSelectNail(NailLevelInfor) {
    if (uiMove) uiMove->GoOut();
}

void ButtonUIIngame::OnScaleNailDone(int) {
    if (uiMove) uiMove->GoIn();
}

}  // namespace Game
