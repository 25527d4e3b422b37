/*
 * Each frame the map's distance from the camera is checked against a limit, and crossing it takes
 * or drops the pictures of the map and its boards together.
 */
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
    // Without a camera the map counts as near and holds its pictures.
    bool near = true;
    if (view) {
        const float halfView = view->OrthographicSize() * view->Aspect();
        const float apart = std::abs(transform().Position().x - view->transform().Position().x);
        // With a width of 20 and a halfView of 10, the map comes into sight at 20 but is near from
        // 25, so its picture is there beforehand.
        near = apart < width / 2 + 1.5f * halfView;
    }
    if (near == picturesHeld) return;
    picturesHeld = near;
    if (bg && !bgPicture.empty())
        bg->SetSprite(near ? Engine::SpriteLibrary::Find(bgPicture) : nullptr);
    for (const Engine::Ref<BoardUI>& board : listBoardUI) {
        if (board) board->HoldPictures(near);
    }
}

void MapUI::OnScaleCameraDone(float factor) {
    if (!bg) return;
    // Scales the design height, not the present one, so repeated broadcasts do not add up.
    bg->SetSize({bg->Size().x, kDesignHeight * factor});
}

}  // namespace Game
