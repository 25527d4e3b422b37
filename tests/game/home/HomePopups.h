#pragma once
// The home scene with its popups reached as a player reaches them: the collection button
// on the map, the mascot's own button beside it, and the dialogs' buttons on the screen.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupBehaviour.h"
#include "game/home/DesignButton.h"
#include "game/home/HomeMascot.h"
#include "tests/game/home/HomeScene.h"

namespace Testing {

class HomePopupsTest : public HomeSceneTest {
protected:
    // Longer than a dialog's opening, after which its buttons take taps.
    static constexpr float kOpenSeconds = 0.6f;

    Game::HomeMascot& Mascot() { return *Engine::FindObjectOfType<Game::HomeMascot>(); }
    Engine::Vector2 MascotButton() { return ScreenOf(*Mascot().transform().Find("ButtonMascot")); }
    Engine::Vector2 CollectionButton() {
        return ScreenOf(*Engine::FindObjectOfType<Game::DesignButton>()->collectionButton);
    }
    // The centre of a control of the top dialog, found by its path below the dialog.
    Engine::Vector2 DialogControl(std::string_view path) {
        const auto& stack = LFramework::PopupBehaviour::PopupStack();
        return CentreOf(*stack.back()->transform().Find(path));
    }
    // The centre of a dialog's control on the screen.
    static Engine::Vector2 CentreOf(const Engine::Transform& control) {
        const auto corners = static_cast<const Engine::RectTransform&>(control).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    void TapAndWait(Engine::Vector2 at, float seconds = kOpenSeconds) {
        input.Tap(at);
        StepSeconds(seconds);
    }
    std::vector<std::string> Sounds() {
        return world().Service<Engine::AudioSystem>().Recorder()->SoundsPlayed();
    }
};

}  // namespace Testing
