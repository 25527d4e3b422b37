#include "game/home/MapUI.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "framework/events/Messenger.h"
#include "game/home/BoardUI.h"

namespace Game {

using LFramework::Messenger;

void MapUI::AddListener() {
    Messenger::AddListener<float>(GameEvent::ScaleCameraDone, {this, &MapUI::OnScaleCameraDone});
}

void MapUI::RemoveListener() {
    Messenger::RemoveListener<float>(GameEvent::ScaleCameraDone, {this, &MapUI::OnScaleCameraDone});
}

void MapUI::LateUpdate() {
    if (!bg || bgPicture.empty()) return;
    bool near = true;
    if (view) {
        const float halfView = view->OrthographicSize() * view->Aspect();
        const float apart = std::abs(transform().Position().x - view->transform().Position().x);
        near = apart < width / 2 + 1.5f * halfView;
    }
    if (near == BackgroundShown()) return;
    const auto picture = [near](const std::string& name) {
        return near ? Engine::SpriteLibrary::Find(name) : nullptr;
    };
    bg->SetSprite(picture(bgPicture));
    for (const Engine::Ref<BoardUI>& board : listBoardUI) {
        if (board && board->bgRenderer) board->bgRenderer->SetSprite(picture(board->bgPicture));
    }
}

void MapUI::OnScaleCameraDone(float factor) {
    if (!bg) return;
    bg->SetSize({bg->Size().x, kDesignHeight * factor});
}

}  // namespace Game
