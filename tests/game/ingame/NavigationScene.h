#pragma once
// The level scene of IngameScene with the navigation controls and the step guide built
// on a 1080 x 1920 canvas by the scene builders, a recording mascot and next-step hint,
// and taps on interface objects through the input queue.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/ingame/seams/NextStepTutorialSeam.h"
#include "game/ingame/seams/UIMascotSeam.h"
#include "game/scenes/ingame/NavigationBuilder.h"
#include "game/scenes/ingame/StepGuideBuilder.h"
#include "tests/game/ingame/IngameScene.h"

namespace Testing {

class FakeMascot : public Game::UIMascotSeam {
public:
    void AddListener() override {}
    void RemoveListener() override {}
    void DoMoveIn(std::function<void()>) override { moves.push_back("in"); }
    void DoMoveOut(std::function<void()>) override { moves.push_back("out"); }

    std::vector<std::string> moves;
};

class FakeNextStepTutorial : public Game::NextStepTutorialSeam {
public:
    void ShowNextTutorial(float, Game::ETutotialPosition) override { ++shows; }
    void HideHand() override { ++hides; }

    int shows = 0;
    int hides = 0;
};

class NavigationScene : public IngameScene {
protected:
    // Builds the controls, then the scene, and runs its first frame.
    void BuildScene() {
        canvas = MakeCanvas();
        mascot = Engine::GameObject::Create("Mascot")->AddComponent<FakeMascot>();
        guide = Game::BuildStepGuide(*canvas, mascot);
        navigation = Game::BuildIngameNavigation(*canvas, {});
        Build();
    }
    // And past the uncovering.
    void StartScene() {
        BuildScene();
        StepSeconds(1.1f);
    }

    static Engine::Canvas* MakeCanvas() {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        go->SetLayer(Engine::kUILayer);
        go->AddComponent<Engine::CanvasScaler>();
        auto* made = go->AddComponent<Engine::Canvas>();
        go->AddComponent<Engine::GraphicRaycaster>();
        return made;
    }

    static Engine::RectTransform& RectOf(const Engine::GameObject& go) {
        return static_cast<Engine::RectTransform&>(go.transform());
    }
    static Engine::RectTransform& RectOf(const Engine::Component& c) {
        return RectOf(c.gameObject());
    }
    // A tap on the middle of the interface object.
    void Click(const Engine::Component& c) { Click(c.gameObject()); }
    void Click(const Engine::GameObject& go) {
        const auto corners = RectOf(go).GetWorldCorners();
        input.Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    }
    // A corner button slid fully in or out.
    static bool In(const Engine::Component& c) {
        return std::abs(RectOf(c).AnchoredPosition().x - Game::kCornerButtonPosition.x) < 1e-3f;
    }
    static bool Out(const Engine::Component& c) {
        return std::abs(RectOf(c).AnchoredPosition().x - Game::kCornerButtonOutX) < 1e-3f;
    }

    Engine::Canvas* canvas = nullptr;
    FakeMascot* mascot = nullptr;
    Game::ButtonStepGuide* guide = nullptr;
    Game::IngameNavigation navigation;
};

}  // namespace Testing
