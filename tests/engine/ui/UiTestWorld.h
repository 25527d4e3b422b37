#pragma once
// A headless world with a portrait screen (540 x 960 pixels, the input system's default)
// and helpers that build interface objects. Canvases made here use the 1080 x 1920
// reference layout, so one canvas unit is half a screen pixel, and they answer the
// pointer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

namespace Testing {

constexpr Engine::Color kRed{1, 0, 0, 1};
constexpr Engine::Color kBlue{0, 0, 1, 1};

class UiTestWorld : public TestWorld {
protected:
    static constexpr Engine::Vector2 kScreen{540, 960};
    static constexpr float kCanvasScale = 0.5f;

    InputDriver input{world(), [this] { StepFrames(1); }};

    Engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(name);
        go->SetLayer(Engine::kUILayer);
        go->AddComponent<Engine::CanvasScaler>();
        auto* canvas = go->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<Engine::GraphicRaycaster>();
        return canvas;
    }

    // An object on the UI layer under parent, centred on the parent by default.
    Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform& parent,
                                    Engine::Vector2 size,
                                    Engine::Vector2 anchoredPosition = {0, 0}) {
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
        go->SetLayer(Engine::kUILayer);
        auto& rect = static_cast<Engine::RectTransform&>(go->transform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchoredPosition);
        return &rect;
    }

    // The screen point of a canvas point given relative to the canvas centre.
    static Engine::Vector2 ScreenPoint(Engine::Vector2 canvasPoint) {
        return kScreen * 0.5f + canvasPoint * kCanvasScale;
    }
};

}  // namespace Testing
