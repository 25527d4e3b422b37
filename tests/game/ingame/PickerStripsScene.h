#pragma once
// The five picker strips on a portrait canvas (540 x 960 pixels, the 1080 x 1920 layout)
// over the small authored content, with the catalog sized by the test, a per-level offer,
// and what the pickers send on the bus written down. Nail selections and step changes
// are broadcast as the ingame driver sends them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/Messenger.h"
#include "game/data/GameStatic.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/EBrushType.h"
#include "game/scenes/ingame/PickerStrips.h"
#include "tests/game/data/SmallContent.h"
#include "tests/support/InputDriver.h"

namespace Testing {

// What the pickers broadcast, as "Event(arguments)" lines.
class PickLog {
public:
    std::vector<std::string> lines;

    void Listen() {
        using Game::GameEvent;
        using LFramework::Messenger;
        Messenger::AddListener<Game::EPaintType, float, bool>(GameEvent::SelectPaint,
                                                              {this, &PickLog::OnSelectPaint});
        Messenger::AddListener<Game::EBrushType>(GameEvent::SelectBrush,
                                                 {this, &PickLog::OnSelectBrush});
        Messenger::AddListener<bool>(GameEvent::SelectUIItem, {this, &PickLog::OnSelectUIItem});
    }

private:
    void OnSelectPaint(Game::EPaintType type, float color, bool right) {
        lines.push_back("SelectPaint(" + std::string(Game::NameOf(type)) + ", " +
                        std::to_string(color) + ", " + (right ? "right" : "wrong") + ")");
    }
    void OnSelectBrush(Game::EBrushType brush) {
        lines.push_back("SelectBrush(" + std::to_string(static_cast<int>(brush)) + ")");
    }
    void OnSelectUIItem(bool right) {
        lines.push_back(std::string("SelectUIItem(") + (right ? "right" : "wrong") + ")");
    }
};

// A canvas of the 1080 x 1920 layout that answers the pointer.
inline Engine::Canvas* MakePortraitCanvas() {
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    go->SetLayer(Engine::kUILayer);
    go->AddComponent<Engine::CanvasScaler>();
    auto* canvas = go->AddComponent<Engine::Canvas>();
    go->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

// The screen point in the middle of an interface object.
inline Engine::Vector2 ScreenCentre(const Engine::Transform& transform) {
    const auto corners = static_cast<const Engine::RectTransform&>(transform).GetWorldCorners();
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return {centre.x, centre.y};
}

class PickerStripsScene : public SmallContent {
protected:
    PickerStripsScene() { Game::GameStatic::SetGameplayType(Game::EGameplayType::Level); }

    // A catalog of `polishes` Glossy polishes (colour id / 100), `patterns` patterns and
    // `stickers` stickers, every item's id its position.
    void UseCatalog(int polishes, int patterns, int stickers) {
        catalog["listPaint"] = nlohmann::json::array();
        catalog["listPaintGradient"] = nlohmann::json::array();
        catalog["listPattern"] = nlohmann::json::array();
        catalog["listSticker"] = nlohmann::json::array();
        for (int i = 0; i < polishes; ++i)
            catalog["listPaint"].push_back(PaintRecord(i, "Glossy", i / 100.0));
        for (int i = 0; i < patterns; ++i)
            catalog["listPattern"].push_back(PatternRecord(i, "pattern/a"));
        for (int i = 0; i < stickers; ++i)
            catalog["listSticker"].push_back(StickerRecord(i, "sticker/s0"));
        Write();
    }

    // Builds the offer and the strips as a scene load would, and runs their first frame.
    void Build() {
        intent = Engine::GameObject::Create("DataIntent")->AddComponent<Game::DataIntent>();
        canvas = MakePortraitCanvas();
        {
            Engine::World::LifecycleBatch batch(world());
            strips = Game::PickerStrips::BuildPickerStrips(*canvas, *intent, nullptr);
        }
        StepFrames(1);
        log.Listen();
    }

    // A target with a polish, a pattern, a sticker and an icon.
    static Game::NailLevelInfor Target(float polishColor, int patternID, float patternColor,
                                       int stickerID, int iconID) {
        Game::NailLevelInfor target;
        target.SetID(4);
        target.SetPaintType(Game::EPaintType::Glossy);
        target.SetColorID(polishColor);
        target.SetPatternID(patternID);
        target.SetPatternColor(patternColor);
        target.SetStickerID(stickerID);
        target.SetIconID(iconID);
        return target;
    }

    static void SelectNail(const Game::NailLevelInfor& target) {
        LFramework::Messenger::Broadcast(Game::GameEvent::SelectNail, target);
    }
    static void ChangeStep(Game::EIngameState state) {
        LFramework::Messenger::Broadcast(Game::GameEvent::ChangeStep, state);
    }

    InputDriver input{world(), [this] { StepFrames(1); }};
    Game::DataIntent* intent = nullptr;
    Engine::Canvas* canvas = nullptr;
    Game::PickerStrips::Strips strips;
    PickLog log;
};

}  // namespace Testing
