// The look pieces of the level scene put together with the authored content and the
// baked art, as the scene builders lay them out on a 540 x 960 portrait screen: the
// background and the skin picture behind the hand, the look buttons and the mascot on
// the canvas, the praise flourish over the nails. Taps on the buttons change what the
// camera shows; the mascot is drawn on the canvas only.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PuppetGraphic.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfigSO.h"
#include "game/data/GameStatic.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/NailLayer.h"
#include "game/scenes/ingame/ComboTemplate.h"
#include "game/scenes/ingame/HandBGTemplate.h"
#include "game/scenes/ingame/IngameBackgroundTemplate.h"
#include "game/scenes/ingame/LookButtonsTemplate.h"
#include "game/scenes/ingame/MascotTemplate.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

using namespace Game;

namespace {

using Testing::kPhoneHeight;
using Testing::kPhoneWidth;

// The constructor lays out the whole scene once, so the tests start with the pieces in place. They
// check both sides of a change: the sprite or animation a component holds, and the pixels of a
// frame drawn with Render().
class LookSceneTest : public Testing::TestWorld {
protected:
    LookSceneTest() {
        GameStatic::SetGameplayType(EGameplayType::Level);
        // The screen size is set before the camera and the canvas exist, so both are laid out for
        // the portrait screen from their first frame.
        world().Service<Engine::RenderService>().SetScreenSize(kPhoneWidth, kPhoneHeight);
        auto& layers = world().Service<Engine::RenderService>().sortingLayers();
        layers.Add(std::string(NailLayer::kItemSortingLayer));
        layers.Add(std::string(NailLayer::kUISortingLayer));
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->transform().SetPosition({0, 0, -10});
        // The orthographic size is half the visible height: 9.6 shows 19.2 units, which on 960
        // pixels makes 50 pixels to a unit.
        camera->SetOrthographicSize(9.6f);
        // All layers but the UI one. What stands on the canvas is thus not drawn a second time by
        // this camera as part of the world.
        camera->SetCullingMask(~(1u << Engine::kUILayer));
        camera->SetMain(true);

        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        go->SetLayer(Engine::kUILayer);
        go->AddComponent<Engine::CanvasScaler>();
        canvas = go->AddComponent<Engine::Canvas>();
        go->AddComponent<Engine::GraphicRaycaster>();

        // The parents decide where the pieces belong: the skin goes under the hand, the background
        // and the praise under the camera, the buttons and the mascot under the canvas. Each
        // parent must therefore exist before its builder is called.
        hand = Engine::GameObject::Create("Hand")->AddComponent<TotalNail>();
        skin = BuildHandBG(*hand);
        background = BuildIngameBackground(*camera);
        buttons = BuildLookButtons(*canvas);
        mascot = BuildMascot(*canvas);
        combo = BuildComboController(*camera);
        StepFrames(2);
    }

    // Draws a frame at once. PixelAt() reads what the last drawn frame left, so after a change
    // Render() has to come before the next read.
    void Render() { world().Service<Engine::RenderService>().RenderFrameNow(); }
    Engine::Pixel32 PixelAt(int x, int y) {
        return world().Service<Engine::RenderService>().Framebuffer().color().GetPixel32(x, y);
    }
    void Click(const Engine::Component& button) {
        const Engine::Vector3 at = button.transform().Position();
        input.Tap({at.x, at.y});
    }
    static std::string SpriteOf(const Engine::Ref<Engine::SpriteRenderer>& r) {
        return r->sprite() ? r->sprite()->Name() : "none";
    }

    // The driver is given a way to run one frame of this world, so a tap can be seen by the scene
    // before Click() returns.
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
    TotalNail* hand = nullptr;
    HandBG* skin = nullptr;
    IngameBGManager* background = nullptr;
    LookButtons buttons;
    UIMascot* mascot = nullptr;
    ComboController* combo = nullptr;
};

TEST_F(LookSceneTest, TheButtonsChangeTheSkinAndTheBackgroundTheCameraShows) {
    EXPECT_EQ(SpriteOf(skin->mainRenderer), SpriteFactorySO::HandBG().at(0).MainName());
    EXPECT_EQ(SpriteOf(background->bg), SpriteFactorySO::IngameBackground(0)->Name());
    Render();
    // A point close to the screen's corner, where the background shows. The colour is kept as a
    // value, because the next Render() overwrites the frame.
    const Engine::Pixel32 corner = PixelAt(4, 4);

    Click(*buttons.skin);
    Click(*buttons.background);
    const HandBGInfor second = SpriteFactorySO::HandBG().at(1);
    EXPECT_EQ(SpriteOf(skin->mainRenderer), second.MainName());
    // The last of the five fingers is checked too, so the change has to run through the whole list
    // and not stop at the main picture.
    EXPECT_EQ(SpriteOf(skin->itemsRenderer[4]), second.ItemNames().at(4));
    EXPECT_EQ(SpriteOf(background->bg), SpriteFactorySO::IngameBackground(1)->Name());
    Render();
    EXPECT_NE(PixelAt(4, 4), corner) << "the camera shows the other background";
}

TEST_F(LookSceneTest, TheMascotStandsOnTheCanvasOnly) {
    EXPECT_EQ(mascot->skeletonGraphic->SkinName(),
              GameConfigSO::MascotInfors().at(DataMain::MascotID()).AnimName());
    EXPECT_EQ(mascot->skeletonGraphic->CurrentAnimation(0), "fr_idle");
    // The skeleton's slots are switched off as world renderers; the PuppetGraphic on the canvas is
    // what draws the mascot.
    for (const auto& slot : mascot->skeletonGraphic->Slots()) {
        EXPECT_FALSE(slot->Enabled()) << "the world's cameras leave it alone";
    }
    auto* graphic = mascot->GetComponent<Engine::PuppetGraphic>();
    const auto corners = mascot->rectTrans->GetWorldCorners();
    // Measures the mascot's share by drawing the scene with and without its graphic and comparing
    // every fourth pixel across and up. A sample counts as covered when its colour changed: 300
    // changed out of 1000 gives 30.
    const auto countChanged = [&] {
        Render();
        std::vector<Engine::Pixel32> with;
        for (int y = int(corners[0].y); y < int(corners[2].y); y += 4)
            for (int x = int(corners[0].x); x < int(corners[2].x); x += 4)
                with.push_back(PixelAt(x, y));
        graphic->SetEnabled(false);
        Render();
        // Switched on again before the comparison, yet the second loop still reads the frame
        // without the mascot, since nothing is drawn in between.
        graphic->SetEnabled(true);
        int changed = 0, i = 0;
        // Must walk the rectangle in the same order and steps as the first loop, because `i` pairs
        // the samples by position alone. The rectangle must not be empty, or the division below
        // would be by zero.
        for (int y = int(corners[0].y); y < int(corners[2].y); y += 4)
            for (int x = int(corners[0].x); x < int(corners[2].x); x += 4)
                changed += PixelAt(x, y) != with[static_cast<std::size_t>(i++)];
        return changed * 100 / i;
    };
    const int share = countChanged();
    // The two bounds rule out a mascot that is missing or tiny and one that fills its rectangle
    // like a solid block.
    EXPECT_GT(share, 20) << "percent of its rectangle the mascot covers";
    EXPECT_LT(share, 95);

    // The animation changes within the broadcast; no frame is run before the check.
    LFramework::Messenger::Broadcast(GameEvent::SelectUIItem, true);
    EXPECT_EQ(mascot->skeletonGraphic->CurrentAnimation(0), "fr_happy");
}

TEST_F(LookSceneTest, ThePraiseComesFromTheBakedPictures) {
    // An assertion, so the test stops here if the pictures did not load, before Show() needs one.
    ASSERT_EQ(combo->allIcons.size(), 6u);
    combo->Show();
    ASSERT_TRUE(combo->item->icon->sprite());
    // rfind() with position 0 can only match at the very start, so a result of 0 means that the
    // name begins with this folder.
    EXPECT_EQ(combo->item->icon->sprite()->Name().rfind("ui/praise/", 0), 0u);
    // Gives the praise time to appear before the frame is drawn.
    StepSeconds(0.8f);
    Render();
    // Compares the middle of the praise with a pixel of the same row near the left edge, so both
    // samples lie at the same height of the background.
    const Engine::Vector3 at = camera->WorldToScreenPoint(combo->item->transform().Position());
    EXPECT_NE(PixelAt(int(at.x), int(at.y)), PixelAt(4, int(at.y))) << "drawn over the scene";
}

}  // namespace
