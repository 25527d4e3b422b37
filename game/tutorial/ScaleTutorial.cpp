/*
 * Sets the container's active state to the show flag of each ScaleFingle broadcast; other
 * positions and an unset container change nothing. No sequence is involved, so there is nothing to
 * stop or clean up.
 */
#include "game/tutorial/ScaleTutorial.h"

#include "engine/core/GameObject.h"
#include "framework/events/Messenger.h"

namespace Game {

using LFramework::Messenger;

void ScaleTutorial::AddListener() {
    Messenger::AddListener<ETutotialPosition, Engine::Vector3, bool>(
        GameEvent::Tutorial, {this, &ScaleTutorial::OnTutorial});
}

void ScaleTutorial::RemoveListener() {
    Messenger::RemoveListener<ETutotialPosition, Engine::Vector3, bool>(
        GameEvent::Tutorial, {this, &ScaleTutorial::OnTutorial});
}

void ScaleTutorial::OnTutorial(ETutotialPosition position, Engine::Vector3, bool show) {
    if (position == ETutotialPosition::ScaleFingle && container)
        container->gameObject().SetActive(show);
}

}  // namespace Game
