// A small scene drawn headless with the baked art while a popup opens and closes and
// the scene cover closes and opens again; every step is written as a PNG (into the test
// temp folder, glamoria-screens/) for a person to look at, and checked at the pixels
// that tell whether it worked.
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupConfirm.h"
#include "framework/popups/PopupHelper.h"
#include "framework/popups/PopupRootSetter.h"
#include "framework/popups/PopupTransitionBackground.h"
#include "framework/popups/PopupTransitionScale.h"
#include "tests/framework/scenes/SceneCoverWorld.h"

using namespace LFramework;

namespace {

// Runs one long sequence on a 540 x 960 screen: the bare scene, a confirm popup opening and
// closing over it, then the cover closing and opening. Shot renders and saves a frame, and Pixel
// reads the framebuffer that the last Shot left, so a check belongs after the shot it judges. Two
// colours read from the bare scene at the start are the reference for the later checks. This point
// is the middle of the screen, where the panel and the iris are.
constexpr Engine::Vector2 kCentre{270, 480};
// Twenty pixels in from the left and from the top, as y grows upward. The panel does not reach it,
// and the closing iris leaves it early.
constexpr Engine::Vector2 kTopCorner{20, 940};

// Only the number of answers matters here, so the value is dropped.
struct Answers {
    int count = 0;
    void Record(bool) { ++count; }
};

class PopupAndCoverScreensTest : public Testing::SceneCoverWorld {
protected:
    PopupAndCoverScreensTest() {
        // Input and rendering get the same size before any canvas is made, so that layout, taps
        // and pixels agree.
        world().Service<Engine::InputSystem>().SetScreen(540, 960, 160);
        render().SetScreenSize(540, 960);
        folder = std::filesystem::path(::testing::TempDir()) / "glamoria-screens";
        std::filesystem::create_directories(folder);
    }

    Engine::RenderService& render() { return world().Service<Engine::RenderService>(); }

    static Engine::Image* AddImage(Engine::RectTransform& rect, std::string_view sprite,
                                   Engine::Image::Type type = Engine::Image::Type::Simple) {
        auto* image = rect.gameObject().AddComponent<Engine::Image>();
        image->SetSprite(Engine::SpriteLibrary::Find(sprite));
        image->SetType(type);
        return image;
    }
    static Engine::Text* AddText(Engine::RectTransform& rect, const std::string& s, float size,
                                 Engine::Color color) {
        auto* text = rect.gameObject().AddComponent<Engine::Text>();
        text->SetText(s);
        text->SetFontSize(size);
        text->SetColor(color);
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetFont(Engine::FontLibrary::Current().DefaultFont(Engine::FontWeight::Bold));
        // Text takes no clicks, so a label cannot come between the pointer and what lies behind
        // it.
        text->SetRaycastTarget(false);
        return text;
    }
    static Engine::RectTransform& Child(Engine::Transform& parent, const std::string& name,
                                        Engine::Vector2 size, Engine::Vector2 at = {0, 0}) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
        go->SetLayer(Engine::kUILayer);
        auto& rect = static_cast<Engine::RectTransform&>(go->transform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return rect;
    }

    // The game's screen under the popups: a background and a title.
    void BuildScene() {
        // Siblings draw in order, so the background is added first, then the title, and the popup
        // root last to keep popups above both.
        Engine::Canvas* canvas = MakeCanvas("Scene");
        Engine::RectTransform& background = Child(canvas->transform(), "bg", {0, 0});
        background.StretchToParent();
        // A ground unlike the cover's pink, so the iris reads clearly.
        AddImage(background, "bg/ingame/mint");
        AddText(Child(canvas->transform(), "title", {900, 160}, {0, 700}), "Glamoria", 110,
                {0.42f, 0.31f, 0.54f, 1});
        Engine::RectTransform& root = Child(canvas->transform(), "PopupRoot", {0, 0});
        root.StretchToParent();
        root.gameObject().AddComponent<PopupRootSetter>();
    }

    // The transitions are added before PopupConfirm, the same order BuildPanel uses for the other
    // popup tests. Both texts start empty because CreateConfirm fills them in.
    static Engine::Template QuestionTemplate() {
        return {"Question", [] {
                    Engine::GameObject* go =
                        Engine::GameObject::Create<Engine::RectTransform>("Question");
                    go->SetLayer(Engine::kUILayer);
                    auto& panel = static_cast<Engine::RectTransform&>(go->transform());
                    panel.SetSizeDelta({860, 700});
                    AddImage(panel, "ui/popup/settings/frame", Engine::Image::Type::Sliced);
                    go->AddComponent<PopupTransitionBackground>();
                    go->AddComponent<PopupTransitionScale>();
                    auto* confirm = go->AddComponent<PopupConfirm>();

                    // The header spans y 260 to 400 while the panel ends at 350, so it stands 50
                    // units above the frame.
                    Engine::RectTransform& header = Child(panel, "header", {620, 140}, {0, 330});
                    AddImage(header, "ui/popup/settings/header", Engine::Image::Type::Sliced);
                    confirm->_txtHeader = AddText(header, "", 64, Engine::Color::White());
                    // One line of size 56 centred at y 60 stays above the panel's middle, which
                    // the test later reads as plain white.
                    confirm->_txtContent = AddText(Child(panel, "content", {720, 260}, {0, 60}), "",
                                                   56, {0.42f, 0.31f, 0.54f, 1});
                    Engine::RectTransform& yes = Child(panel, "yes", {160, 168}, {-130, -210});
                    AddImage(yes, "ui/button/ok");
                    confirm->_btnYes = yes.gameObject().AddComponent<Engine::Button>();
                    Engine::RectTransform& no = Child(panel, "no", {160, 168}, {130, -210});
                    AddImage(no, "ui/button/close");
                    confirm->_btnNo = no.gameObject().AddComponent<Engine::Button>();
                    return go;
                }};
    }

    // Renders the screen now and writes it as NN-name.png.
    const Engine::Texture& Shot(const std::string& name) {
        render().RenderFrameNow();
        char file[64];
        // The running number keeps the files in order and apart when a name is used twice, as in
        // 01-popup-opening.png and 02-popup-opening.png. A name too long for the buffer is cut
        // off.
        std::snprintf(file, sizeof file, "%02d-%s.png", shots++, name.c_str());
        EXPECT_EQ(Engine::SavePng(render().Framebuffer().color(), (folder / file).string()), "");
        // The next Shot draws over this same texture, so a colour needed later has to be copied
        // out with Pixel first.
        return render().Framebuffer().color();
    }
    Engine::Color Pixel(Engine::Vector2 at) {
        return render().Framebuffer().color().GetPixel(static_cast<int>(at.x),
                                                       static_cast<int>(at.y));
    }

    std::filesystem::path folder;
    int shots = 0;
};

float Brightness(const Engine::Color& c) {
    return (c.r + c.g + c.b) / 3;
}

TEST_F(PopupAndCoverScreensTest, APopupOpensAndClosesThenTheCoverClosesAndOpens) {
    // Without the sprite index the pixel checks would say nothing, so the test stops here.
    ASSERT_TRUE(Engine::SpriteLibrary::IndexProblem().empty())
        << Engine::SpriteLibrary::IndexProblem();
    BuildScene();
    // The new cover starts with its canvas off, so it leaves the scene and popup shots untouched.
    SceneTransition* cover = MakeCover();
    StepFrames(1);
    Shot("scene");
    const Engine::Color sceneCorner = Pixel(kTopCorner);
    const Engine::Color sceneCentre = Pixel(kCentre);

    Answers answers;
    Engine::Ref<PopupConfirm> question = PopupHelper::CreateConfirm(
        QuestionTemplate(), "Settings", "Leave this design?", {&answers, &Answers::Record});
    StepFrames(6);
    Shot("popup-opening");
    StepFrames(6);
    Shot("popup-opening");
    StepSeconds(0.3f);
    Shot("popup-open");
    // Black at alpha 0.6 leaves 1 - 0.6 = 0.4 of each colour channel, and so of their mean: a
    // corner of brightness 0.8 should read about 0.32.
    EXPECT_NEAR(Brightness(Pixel(kTopCorner)), 0.4f * Brightness(sceneCorner), 0.03f)
        << "the dimmer darkens the scene";
    EXPECT_GT(Brightness(Pixel(kCentre)), 0.9f) << "the white panel";

    // The popup is closed from code, with no button pressed, and must still report one answer.
    question->Close();
    StepFrames(6);
    Shot("popup-closing");
    StepSeconds(0.2f);
    Shot("popup-closed");
    EXPECT_FALSE(question);
    EXPECT_EQ(answers.count, 1);
    EXPECT_EQ(Pixel(kTopCorner), sceneCorner);

    // The closing is started without a completion, which GoIn has to accept. The second argument
    // asks for the loading label.
    cover->GoIn({}, true);
    StepFrames(5);
    Shot("cover-closing");
    EXPECT_EQ(Pixel(kCentre), sceneCentre) << "the scene shows through the iris";
    EXPECT_NE(Pixel(kTopCorner), sceneCorner) << "the pattern covers the rest";
    StepFrames(5);
    Shot("cover-closing");
    StepSeconds(0.3f);
    Shot("cover-closed");
    ASSERT_TRUE(cover->IsOverrideScreen());
    // The label covers the middle once the cover is closed, so this reads 180 pixels lower, at y
    // 300 instead of 480.
    EXPECT_NE(Pixel({270, 300}), sceneCentre) << "no scene left below the label";
    // A further second only lets the pattern scroll; this shot is for looking at and has no pixel
    // check.
    StepSeconds(1);
    Shot("cover-closed-scrolled");

    cover->GoOut([] {});
    StepFrames(6);
    Shot("cover-opening");
    StepSeconds(0.3f);
    Shot("cover-open");
    // Exact equality is wanted here: any trace of the cover left on screen would change the
    // colours.
    EXPECT_EQ(Pixel(kCentre), sceneCentre);
    EXPECT_EQ(Pixel(kTopCorner), sceneCorner);
    std::printf("screens written to %s\n", folder.c_str());
}

}  // namespace
