// The no-internet and rating dialogs over the level scene as the game builds it, driven
// by taps and the back key: a nail tapped offline tells in words what is wrong and what
// to do, and the notice closes on the back key, on its close button and by itself when
// the network is back, while its settings button asks the device for its network
// settings; three stars show a feedback panel and keep the rating open. Every text shown
// stands out from what lies behind it and no text overlaps another text or a button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/services/NetworkReachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupBehaviour.h"
#include "framework/popups/PopupHelper.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/TemplateFactorySO.h"
#include "game/ingame/IngameManager.h"
#include "game/popups/PopupRate.h"
#include "tests/engine/services/SwitchedNetwork.h"
#include "tests/support/GameWorld.h"
#include "tests/support/InputDriver.h"
#include "tests/support/ScreenLayout.h"

namespace {

using namespace Game;
using Engine::NetworkReachability;

using Testing::kPhoneHeight;
using Testing::kPhoneWidth;

using Testing::ScreenBox;

// Plays a level on a phone-sized screen, with a network that a test switches by assigning one
// member. Taps go to computed screen positions, a nail's through the camera and a widget's through
// its box, so the input path is exercised along with the dialogs. Dialogs and their parts are then
// found by object name, and time is stepped after a tap so that they can open or close.
// Readability is judged from pixels: one frame is drawn with the texts and one without, and the
// two are compared inside each text's box.
ScreenBox BoxOf(const Engine::GameObject& go) {
    // The cast is unchecked, so the object must be a UI object whose transform is a RectTransform.
    return Testing::BoxOf(static_cast<const Engine::RectTransform&>(go.transform()));
}
ScreenBox BoxOf(const Engine::Component& c) {
    return BoxOf(c.gameObject());
}

// The relative luminance of a colour, and the contrast of two (1 to 21).
float Luminance(Engine::Color c) {
    // Undoes the sRGB curve, because luminance is a weighted sum of linear light. Channels are
    // expected from 0 to 1; a stored 0.5 becomes about 0.214.
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
float Contrast(Engine::Color a, Engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. White and
    // black give 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class SystemPopupsInPlayTest : public Testing::GameWorld {
protected:
    SystemPopupsInPlayTest() : Testing::GameWorld(kPhoneWidth, kPhoneHeight) {
        // Set before the game starts, so the game meets this network from its first frame. The
        // member it is given has its initial value by now, since members are initialised before
        // the constructor's body runs.
        world().Service<Engine::Network>().SetBackend(
            std::make_unique<Testing::SwitchedNetwork>(network));
        StartGame();
        DataMain::SetshowRate(true);
        OpenLevel(0);
    }

    void TapNail(int i) {
        const Nail& nail = *IngameManager::Instance()->UsedSet()->NailAt(i);
        // A nail is a scene object, not a widget, so its world position has to go through the
        // camera. It is worked out anew for each tap, as the view may have changed since the last
        // one.
        const Engine::Vector3 at =
            Engine::Camera::Main()->WorldToScreenPoint(nail.transform().Position());
        input.Tap({at.x, at.y});
        StepSeconds(0.6f);  // the dialog scales in
    }
    // Taps the middle of the component's box. The component may be gone afterwards, as a close
    // button is, so the reference should not be used again without a fresh lookup.
    void Tap(const Engine::Component& c) {
        const ScreenBox box = BoxOf(c);
        input.Tap({(box.left + box.right) / 2, (box.bottom + box.top) / 2});
        StepSeconds(0.6f);
    }

    // Returns the first dialog whose object has this name, or null. The tests read null as proof
    // that the dialog has closed.
    static LFramework::PopupBehaviour* Dialog(const std::string& name) {
        for (auto* dialog : Engine::FindObjectsOfType<LFramework::PopupBehaviour>())
            if (dialog->gameObject().Name() == name) return dialog;
        return nullptr;
    }
    // Callers dereference the result at once, so type and name must both match an object inside
    // the dialog.
    template <class T>
    static T* Part(const Engine::GameObject& dialog, const std::string& name) {
        for (T* part : dialog.GetComponentsInChildren<T>())
            if (part->gameObject().Name() == name) return part;
        return nullptr;
    }

    // Disabled, hidden and empty texts are left out because they draw nothing and would fail the
    // pixel count in ExpectReadable.
    static std::vector<Engine::Text*> ShownTexts(const LFramework::PopupBehaviour& dialog) {
        std::vector<Engine::Text*> shown;
        for (Engine::Text* text : dialog.gameObject().GetComponentsInChildren<Engine::Text>())
            if (text->IsActiveAndEnabled() && !text->GetText().empty()) shown.push_back(text);
        return shown;
    }

    // Hands out a reference to the framebuffer's texture, so pixels that are still needed have to
    // be copied before the next call.
    const Engine::Texture& Render() {
        auto& render = world().Service<Engine::RenderService>();
        render.RenderFrameNow();
        return render.Framebuffer().color();
    }

    // Every shown text of the dialog draws, lies on the card (or its header), stands out from what
    // lies behind it (at least 4.5 : 1 against its mean colour), and overlaps no other text and no
    // button it is not part of.
    void ExpectReadable(const LFramework::PopupBehaviour& dialog) {
        const std::vector<Engine::Text*> texts = ShownTexts(dialog);
        ASSERT_FALSE(texts.empty());
        ScreenBox card = BoxOf(dialog);
        // The header may reach beyond the card, so the area allowed for texts is widened to hold
        // both.
        card.Include(BoxOf(*Part<Engine::Image>(dialog.gameObject(), "Header")));
        const Engine::Texture& frame = Render();
        std::vector<std::vector<Engine::Color>> with;
        // Copied now, because the second Render below draws into the same framebuffer.
        for (Engine::Text* text : texts) with.push_back(Pixels(frame, BoxOf(*text)));
        // All texts go dark together, so no neighbour's letters count as background. Disabling the
        // component leaves its object and box in place for the measurements that follow.
        for (Engine::Text* text : texts) text->SetEnabled(false);
        const Engine::Texture& behind = Render();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Engine::Text& text = *texts[i];
            SCOPED_TRACE("\"" + text.GetText() + "\"");
            const ScreenBox box = BoxOf(text);
            EXPECT_TRUE(box.Inside(card));
            const std::vector<Engine::Color> under = Pixels(behind, box);
            Engine::Color mean{0, 0, 0, 1};
            int changed = 0;
            for (std::size_t p = 0; p < under.size(); ++p) {
                // Each sample is divided before it is added, so the sums end as the mean. A box
                // without pixels skips the loop, leaves the count at 0 and fails the drawing
                // check.
                mean.r += under[p].r / under.size();
                mean.g += under[p].g / under.size();
                mean.b += under[p].b / under.size();
                // Both lists were read from the same box in the same order, so index p is the same
                // pixel in each. The threshold passes over faint differences: 0.1 in all three
                // channels is a distance of about 0.17 and does not count, 0.12 is about 0.21 and
                // does.
                if (glm::distance(glm::vec3(under[p].r, under[p].g, under[p].b),
                                  glm::vec3(with[i][p].r, with[i][p].g, with[i][p].b)) > 0.2f)
                    ++changed;
            }
            EXPECT_GT(changed, 20) << "the text draws";
            // Takes the colour set on the text, not the drawn pixels, whose smoothed edges would
            // blur the result.
            EXPECT_GE(Contrast(text.GetColor(), mean), 4.5f);
            // Starting after i compares each pair once and no text with itself.
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(box.Overlaps(BoxOf(*texts[j])))
                    << "and \"" << texts[j]->GetText() << "\"";
            for (Engine::Button* button :
                 dialog.gameObject().GetComponentsInChildren<Engine::Button>()) {
                // A label lies on its own button by design, so that overlap is not an error.
                if (text.transform().IsChildOf(button->transform())) continue;
                EXPECT_FALSE(box.Overlaps(BoxOf(*button)))
                    << "and button " << button->gameObject().Name();
            }
        }
        // Switched back on so that the test can go on with the dialog; ShownTexts would skip them
        // in a second check otherwise.
        for (Engine::Text* text : texts) text->SetEnabled(true);
    }

    static std::vector<Engine::Color> Pixels(const Engine::Texture& frame, const ScreenBox& box) {
        std::vector<Engine::Color> pixels;
        // Clips the box to the screen, so a box wholly outside gives an empty list. Fractions are
        // cut off: edges at 10.7 and 14.2 read columns 10 to 13.
        for (int y = std::max(0, static_cast<int>(box.bottom));
             y < std::min(kPhoneHeight, static_cast<int>(box.top)); ++y)
            for (int x = std::max(0, static_cast<int>(box.left));
                 x < std::min(kPhoneWidth, static_cast<int>(box.right)); ++x)
                pixels.push_back(frame.GetPixel(x, y));
        return pixels;
    }

    NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
};

TEST_F(SystemPopupsInPlayTest, ANailTappedOfflineExplainsAndTheNoticeCanBeLeft) {
    network = NetworkReachability::NotReachable;
    TapNail(2);
    LFramework::PopupBehaviour* notice = Dialog("PopupInternet");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(IngameManager::Instance()->CurrentNailID(), -1) << "no network, no nail";
    ExpectReadable(*notice);

    input.PressKey(Engine::KeyCode::Escape);
    StepSeconds(0.6f);
    EXPECT_EQ(Dialog("PopupInternet"), nullptr) << "the back key closes it";
    TapNail(2);
    // The tap opens a new notice, so the pointer has to be fetched again; the old one belonged to
    // the closed dialog.
    ASSERT_NE(notice = Dialog("PopupInternet"), nullptr);
    Tap(*Part<Engine::Button>(notice->gameObject(), "Close"));
    EXPECT_EQ(Dialog("PopupInternet"), nullptr) << "so does its close button";

    TapNail(2);
    ASSERT_NE(notice = Dialog("PopupInternet"), nullptr);
    Engine::RecordingDevice& device = *Engine::Device::Current().Recorder();
    // Kept as a copy of the string, to tell whether the hint was rewritten: it must stay the same
    // when the settings open and change when they cannot.
    const std::string before = Part<Engine::Text>(notice->gameObject(), "Hint")->GetText();
    Tap(*Part<Engine::Button>(notice->gameObject(), "Settings"));
    EXPECT_EQ(device.NetworkSettingsRequests(), 1);
    EXPECT_EQ(Part<Engine::Text>(notice->gameObject(), "Hint")->GetText(), before);
    // A device without a settings screen to open: the notice says where to go instead.
    device.SetNetworkSettingsOpen(false);
    Tap(*Part<Engine::Button>(notice->gameObject(), "Settings"));
    EXPECT_EQ(device.NetworkSettingsRequests(), 2);
    EXPECT_NE(Part<Engine::Text>(notice->gameObject(), "Hint")->GetText(), before);
    // The hint now holds a different text, which has to fit and stand out just as the first one
    // did.
    ExpectReadable(*notice);

    network = NetworkReachability::ReachableViaLocalAreaNetwork;
    // No input is given here; the notice has to see the network's return by itself within this
    // time.
    StepSeconds(1.6f);
    EXPECT_EQ(Dialog("PopupInternet"), nullptr) << "it goes by itself with the network back";
    TapNail(2);
    EXPECT_EQ(IngameManager::Instance()->CurrentNailID(), 2);
}

TEST_F(SystemPopupsInPlayTest, ThreeStarsShowAReadableFeedbackPanelAndKeepTheRatingOpen) {
    LFramework::PopupHelper::Create(*TemplateFactorySO::PopupRate());
    StepSeconds(0.6f);
    LFramework::PopupBehaviour* rate = Dialog("PopupRate");
    ASSERT_NE(rate, nullptr);
    ExpectReadable(*rate);
    // Star names count from 0, so Star2 is the third star.
    Tap(*Part<Engine::Button>(rate->gameObject(), "Star2"));
    StepSeconds(1);
    // Compared with the earlier pointer, so that finding some dialog of that name is not enough.
    ASSERT_EQ(Dialog("PopupRate"), rate) << "still open";
    const PopupRate& popup = *rate->GetComponent<PopupRate>();
    ASSERT_TRUE(popup.feedbackObject->ActiveInHierarchy());
    EXPECT_TRUE(BoxOf(*popup.feedbackObject).Inside(BoxOf(*rate)));
    ExpectReadable(*rate);
    // The panel must leave all five stars uncovered, so that the rating can still be changed while
    // it shows.
    for (int star = 0; star < 5; ++star) {
        const ScreenBox box =
            BoxOf(*Part<Engine::Button>(rate->gameObject(), "Star" + std::to_string(star)));
        EXPECT_FALSE(box.Overlaps(BoxOf(*popup.feedbackObject)));
    }
    // Searched inside the panel, not the whole dialog; it closes the rating as well as the panel.
    Tap(*Part<Engine::Button>(*popup.feedbackObject, "Done"));
    EXPECT_EQ(Dialog("PopupRate"), nullptr);
}

}  // namespace
