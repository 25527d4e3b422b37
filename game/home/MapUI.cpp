#include "game/home/MapUI.h"

#include "framework/events/Messenger.h"

namespace Game {

using LFramework::Messenger;

void MapUI::AddListener() {
    Messenger::AddListener<float>(GameEvent::ScaleCameraDone, {this, &MapUI::OnScaleCameraDone});
}

void MapUI::RemoveListener() {
    Messenger::RemoveListener<float>(GameEvent::ScaleCameraDone, {this, &MapUI::OnScaleCameraDone});
}

void MapUI::OnScaleCameraDone(float factor) {
    if (!bg) return;
    bg->SetSize({bg->Size().x, kDesignHeight * factor});
}

}  // namespace Game
