#pragma once
// The ingame test scene with the real painting pieces in place of the stand-ins: the
// brush list and its painters, the brush tip, the hand nails' polish painting, and the
// brush buttons and brush cap on an interface canvas. Strokes are laid by the pointer,
// as a player's finger would.
#include <vector>

#include "engine/paint/PaintableTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/ingame/MarkerColors.h"
#include "game/scenes/ingame/PaintingAssembly.h"
#include "tests/game/ingame/IngameScene.h"

namespace Testing {

class PaintingScene : public IngameScene {
protected:
    // World diameters; the selected nail is zoomed to about 2.4 x 4.8 world units.
    static constexpr float kMediumBrush = 1.0f;
    // The brush row's middle, canvas units from the middle of the bottom edge.
    static constexpr Engine::Vector2 kRowAt{Game::PaintingAssembly::kBrushRowAt.x, 85};

    // Starts a polish-only level and puts the painting pieces in.
    void StartPaintingLevel() {
        PolishOnlyLevel();
        Build();
        namespace Assembly = Game::PaintingAssembly;
        const Assembly::BrushSizes sizes{0.8f * kMediumBrush, kMediumBrush, kMediumBrush};
        brushManager = Assembly::BuildBrushes(cam, Engine::kEverythingLayerMask, sizes);
        driver->brushManager = brushManager;
        tip = Assembly::BuildBrushTip(cam, sizes);
        for (NailParts& parts : hand.nails) {
            Game::Nail& nail = *parts.nail;
            polish.push_back(Assembly::BuildPolishPainting(nail));
            polish.back()->SetMask(nail.Mask() ? nail.Mask()->texture() : nullptr);
        }
        auto* root = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        root->SetLayer(Engine::kUILayer);
        root->AddComponent<Engine::CanvasScaler>();
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::GraphicRaycaster>();
        canvas = static_cast<Engine::RectTransform*>(&root->transform());
        // This scene's camera zooms the nail lower on the screen than the level scene's
        // does: the brush row stands along the bottom edge, below the nail's strokes.
        controls = Assembly::BuildBrushControls(*canvas, *brushManager, kRowAt);
        paintCap = Assembly::BuildPaintCap(*canvas);
        // The real cap answers the input router from now on.
        Engine::Destroy(&cap->gameObject());
        cap = nullptr;
        StepSeconds(1.1f);
    }

    // Taps hand nail i and waits for the zoom; the nail is then in its paint step.
    Game::PaintableUI& SelectForPainting(int i) {
        Select(i);
        StepSeconds(1);
        return *polish[static_cast<std::size_t>(i)];
    }

    static void ChoosePolish(const Game::Nail& nail, bool target) {
        const Game::NailLevelInfor& wanted = nail.LevelInfor();
        const float color = target ? wanted.ColorID() : wanted.ColorID() + 0.1f;
        LFramework::Messenger::Broadcast(Game::GameEvent::SelectPaint, wanted.PaintType(), color,
                                         target);
    }

    // The screen point of a point of the polish quad (u, v in 0..1, running past it).
    Engine::Vector2 ScreenAt(const Game::Nail& nail, float u, float v) const {
        const Engine::Vector3 world =
            nail.PaintAbleLayer()->transform().TransformPoint({u - 0.5f, v - 0.5f, 0});
        const Engine::Vector3 screen = cam->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // One stroke back and forth across the nail, inside its quad, rows a third of a
    // brush apart, a few frames per row; then the finger lifts.
    void PaintOver(const Game::Nail& nail) {
        const Engine::Vector3 scale = nail.PaintAbleLayer()->transform().LossyScale();
        const float rowStep = kMediumBrush / 3 / scale.y;
        constexpr int kFramesPerRow = 6;
        constexpr float kLeft = 0.02f, kRight = 0.98f;
        bool rightwards = true;
        input.Press(ScreenAt(nail, kLeft, kLeft));
        StepFrames(1);
        for (float v = kLeft; v <= kRight; v += rowStep) {
            for (int f = 0; f <= kFramesPerRow; ++f) {
                const float t = static_cast<float>(f) / kFramesPerRow;
                input.Move(ScreenAt(
                    nail, rightwards ? kLeft + (kRight - kLeft) * t : kRight - (kRight - kLeft) * t,
                    v));
                StepFrames(1);
            }
            rightwards = !rightwards;
        }
        // The finger lifts on the nail, clear of the controls beside it.
        input.Move(ScreenAt(nail, 0.5f, kRight));
        StepFrames(1);
        input.Release(ScreenAt(nail, 0.5f, kRight));
        StepFrames(1);
    }

    // A marker's share of texture 0 inside the nail.
    static float Share(const Game::PaintableUI& ui, const Engine::Color& marker) {
        const Engine::ColorCounter& counter = *ui.ColorCounter();
        return counter.Ratio(counter.IndexOf(marker));
    }
    static float RedShare(const Game::PaintableUI& ui) {
        return Share(ui, Game::MarkerColors::kRight);
    }

    Game::BrushManager* brushManager = nullptr;
    Game::PaintBrushManager* tip = nullptr;
    std::vector<Game::PaintableUI*> polish;
    Engine::RectTransform* canvas = nullptr;
    Engine::GameObject* controls = nullptr;
    Game::PaintCapUI* paintCap = nullptr;
};

}  // namespace Testing
