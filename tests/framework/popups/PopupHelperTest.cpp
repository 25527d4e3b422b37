// Where popups are made: under the last popup root created, or the first one left in the
// loaded scenes once that is gone, on top of their siblings; the message popup and the
// button that opens a popup.
#include <gmock/gmock.h>

#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popups/ButtonOpenPopup.h"
#include "framework/popups/PopupMessage.h"
#include "tests/framework/popups/PopupTestWorld.h"

using namespace LFramework;
using Engine::Ref;
using ::testing::ElementsAre;

namespace {

// Makes popups through PopupHelper and checks where they land in the hierarchy, what a message
// popup displays, what an opening button passes on and what a scene load leaves of the stack. The
// base fixture sets up the first popup root, and SecondRoot adds a later one that takes over until
// it is destroyed. Records kept outside the popups still tell what happened after the popups
// themselves are gone.
class PopupHelperTest : public Testing::PopupTestWorld {
protected:
    Engine::RectTransform* SecondRoot() {
        Engine::Canvas* canvas = MakeCanvas("Other", 1);
        Engine::RectTransform* root = MakeRect("OtherRoot", canvas->transform(), {0, 0});
        root->gameObject().AddComponent<PopupRootSetter>();
        return root;
    }
};

TEST_F(PopupHelperTest, PopupsGoOnTopOfTheLatestRootKeepingTheirPlacement) {
    // The sibling takes index 0, so a popup placed on top must get index 1; in an empty root,
    // first and last would be the same place.
    MakeRect("sibling", *popupRoot, {10, 10});
    Testing::PopupRecord record;
    const Engine::Template moved{"Moved", [&record] {
                                     auto* popup =
                                         BuildPanel<Testing::RecordingPopup>("Moved", {}, record);
                                     // The panel has no parent yet at this point, so the test also
                                     // shows that moving it under the root keeps its anchored
                                     // position.
                                     Engine::RectTransformOf(*popup).SetAnchoredPosition({0, 300});
                                     return &popup->gameObject();
                                 }};
    Testing::RecordingPopup* first = PopupHelper::Create<Testing::RecordingPopup>(moved);
    EXPECT_EQ(first->transform().Parent(), popupRoot);
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(Engine::RectTransformOf(*first).AnchoredPosition(), Engine::Vector2(0, 300));

    Engine::RectTransform* other = SecondRoot();
    EXPECT_EQ(PopupHelper::PopupRoot(), other) << "the last root created wins";
    EXPECT_EQ(PopupHelper::Create(moved)->transform().Parent(), other);

    Engine::Destroy(&other->gameObject());
    // The destroyed root needs a frame to go away before the helper looks for another one.
    StepFrames(1);
    EXPECT_EQ(PopupHelper::Create(moved)->transform().Parent(), popupRoot)
        << "the first root left in the scenes takes over";
}

TEST_F(PopupHelperTest, AMessagePopupShowsItsText) {
    const Engine::Template message{"Message", [] {
                                       auto* popup = BuildPanel<PopupMessage>("Message", {});
                                       auto* text =
                                           Engine::GameObject::Create<Engine::RectTransform>(
                                               "text", &popup->transform());
                                       // The text is linked inside the builder because
                                       // CreateMessage writes to it as soon as the popup exists.
                                       popup->_txtContent = text->AddComponent<Engine::Text>();
                                       return &popup->gameObject();
                                   }};
    PopupMessage* popup = PopupHelper::CreateMessage(message, "No internet");
    EXPECT_EQ(popup->_txtContent->GetText(), "No internet");
}

// Remembers the popups a button opened, through its event and its hook.
class RememberingButton : public ButtonOpenPopup {
public:
    // Two lists keep the two channels apart: the first is filled by the event, which needs a
    // listener, the second by the virtual hook, which needs none.
    std::vector<PopupBehaviour*> spawned;
    std::vector<PopupBehaviour*> handled;
    void Spawned(PopupBehaviour* popup) { spawned.push_back(popup); }

protected:
    void HandleSpawnPopup(PopupBehaviour* popup) override { handled.push_back(popup); }
};

TEST_F(PopupHelperTest, TheOpenButtonMakesThePopupThenTellsItsEventAndItsHook) {
    Testing::PopupRecord record;
    Engine::RectTransform* rect = MakeRect("Open", *popupRoot, {200, 100}, {0, -700});
    rect->gameObject().AddComponent<Engine::Image>();
    rect->gameObject().AddComponent<Engine::Button>();
    auto* button = rect->gameObject().AddComponent<RememberingButton>();
    button->_popup = RecordingTemplate(record);
    button->OnSpawnPopup.Add({button, &RememberingButton::Spawned});

    input.Tap(ScreenPoint({0, -700}));
    // This has to stop the test on failure, because the next line takes the last entry of the
    // stack.
    ASSERT_EQ(PopupBehaviour::PopupCount(), 1);
    PopupBehaviour* made = PopupBehaviour::PopupStack().back().Get();
    EXPECT_THAT(button->spawned, ElementsAre(made));
    EXPECT_THAT(button->handled, ElementsAre(made));
    EXPECT_EQ(made->transform().Parent(), popupRoot);
}

TEST_F(PopupHelperTest, ASceneLoadTakesItsPopupsOffTheStack) {
    world().scenes().Register(0, "Empty", [](Engine::Scene&) {});
    Testing::PopupRecord a, b;
    Open(a);
    Open(b);
    world().scenes().LoadScene(0);
    StepFrames(1);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
    // The counters are raised by the popup's own Handle hooks, the lists by its events. A scene
    // load skips HandleClosed and OnClose, yet OnClosed is still sent, so listeners learn that the
    // popup is gone. OnShow is heard although Open adds its listeners after Create has returned,
    // so it is sent later than the creation.
    EXPECT_EQ(a.closed + b.closed, 0) << "destroyed with the scene, not closed";
    EXPECT_THAT(a.events, ElementsAre("OnShow", "OnClosed"));
    EXPECT_THAT(b.events, ElementsAre("OnShow", "OnClosed"));
}

}  // namespace
