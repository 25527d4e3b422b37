/*
 * Shrinks two buttons to nothing whenever ScaleNailDone is broadcast, and has no step that scales
 * them back.
 */
#include "game/ingame/ui/LockWhenSelectNail.h"

#include "framework/events/Messenger.h"

namespace Game {

using LFramework::Messenger;

void LockWhenSelectNail::AddListener() {
    Messenger::AddListener<int>(GameEvent::ScaleNailDone,
                                {this, &LockWhenSelectNail::OnScaleNailDone});
}

void LockWhenSelectNail::RemoveListener() {
    Messenger::RemoveListener<int>(GameEvent::ScaleNailDone,
                                   {this, &LockWhenSelectNail::OnScaleNailDone});
}

void LockWhenSelectNail::OnScaleNailDone(int) {
    for (const Engine::Ref<Engine::GameObject>& button : {buttonHand, buttonNailType}) {
        // Zero scale hides the button while its object stays active; a repeated broadcast changes
        // nothing further.
        if (button) button->transform().SetLocalScale({0, 0, 0});
    }
}

}  // namespace Game
