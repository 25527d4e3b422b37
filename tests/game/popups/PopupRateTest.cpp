// The rating dialog: fewer than five stars keep it open with the feedback panel; five
// launch the store review once per installation and close it; the store page stands in
// when the review cannot be had.
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "engine/device/Device.h"
#include "engine/services/StoreReview.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/popups/PopupHelper.h"
#include "game/popups/PopupRate.h"
#include "game/services/ButtonOpenURL.h"
#include "game/services/ButtonRate.h"
#include "game/services/RateManager.h"
#include "game/services/RateReviewFlow.h"
#include "tests/framework/popups/PopupTestWorld.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Clicks stars and buttons and judges the outcome by the list of addresses the recording device
// was asked to open, together with the stored "Rate" setting. The two addresses here tell a
// launched review from the plain store page. Open builds a dialog with five stars in order,
// ChooseStars clicks one, and FilledLooks reads back how they look. A replaceable review backend
// lets the tests force the fallback path, and a smaller fixture at the end covers the scene
// component.
const std::string kReviewPage =
    "https://play.google.com/store/apps/details?id=com.glamoria.nails&showAllReviews=true";
// The same page without the reviews part. Addresses are compared whole, so the two can't be
// mistaken for each other.
const std::string kStorePage = "https://play.google.com/store/apps/details?id=com.glamoria.nails";

// Fails at either of two stages: with giveInfo false no review info is given, and with true the
// info arrives but the launch is refused.
class FailingReview : public Engine::StoreReviewBackend {
public:
    explicit FailingReview(bool giveInfo) : giveInfo_(giveInfo) {}
    std::optional<Engine::ReviewInfo> RequestReviewFlow(const std::string&) override {
        if (!giveInfo_) return std::nullopt;
        return Engine::ReviewInfo{"https://example.org/review"};
    }
    bool LaunchReviewFlow(const Engine::ReviewInfo&) override { return false; }

private:
    bool giveInfo_;
};

class PopupRateTest : public Testing::PopupTestWorld {
protected:
    Engine::Ref<Game::PopupRate> Open() {
        const Engine::Template rate{
            "PopupRate", [] {
                auto* behaviour = BuildPanel<LFramework::PopupBehaviour>("PopupRate", {});
                auto& go = behaviour->gameObject();
                auto* popup = go.AddComponent<Game::PopupRate>();
                popup->popupBehaviour = behaviour;
                // The stars are pushed from first to fifth, so position in the list is star number
                // minus one. The hidden "Filled" look is each button's first child, which
                // FilledLooks relies on.
                for (int star = 0; star < 5; ++star) {
                    auto* button = Engine::GameObject::Create<Engine::RectTransform>(
                        "Star" + std::to_string(star), &go.transform());
                    Engine::GameObject::Create<Engine::RectTransform>("Filled",
                                                                      &button->transform())
                        ->SetActive(false);
                    popup->starts.push_back(button->AddComponent<Engine::Button>());
                }
                auto* feedback =
                    Engine::GameObject::Create<Engine::RectTransform>("Feedback", &go.transform());
                // Hidden at the start, so finding it active later shows that the dialog turned it
                // on.
                feedback->SetActive(false);
                popup->feedbackObject = feedback;
                return &go;
            }};
        Engine::Ref<Game::PopupRate> popup = LFramework::PopupHelper::Create<Game::PopupRate>(rate);
        StepFrames(2);
        return popup;
    }

    // The count starts at one and must lie between 1 and 5: three stars click the button at index
    // 2.
    static void ChooseStars(Game::PopupRate& popup, int count) {
        popup.starts[count - 1]->onClick.Raise();
    }
    static std::vector<bool> FilledLooks(const Game::PopupRate& popup) {
        std::vector<bool> filled;
        for (const auto& star : popup.starts) {
            // Reads the child's own active flag, which doesn't depend on whether its parents are
            // active.
            filled.push_back(star->transform().GetChild(0)->gameObject().ActiveSelf());
        }
        return filled;
    }
    const std::vector<std::string>& Opened() {
        return Engine::Device::Current().Recorder()->OpenedUrls();
    }
};

TEST_F(PopupRateTest, ThreeStarsShowTheFeedbackAndKeepItOpen) {
    Engine::Ref<Game::PopupRate> popup = Open();
    ChooseStars(*popup, 3);
    // Waits as long as the five-star test does, so a dialog still open here isn't merely slow to
    // close.
    StepSeconds(1.0f);
    ASSERT_TRUE(popup);
    EXPECT_THAT(FilledLooks(*popup), ElementsAre(true, true, true, false, false));
    EXPECT_TRUE(popup->feedbackObject->ActiveSelf());
    EXPECT_FALSE(popup->Valid());
    EXPECT_THAT(Opened(), IsEmpty());
    // Zero is also what an unset number reads as, so this holds whether the key is absent or
    // stored as 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Rate"), 0);
}

TEST_F(PopupRateTest, FiveStarsLaunchTheReviewOncePerInstallationAndClose) {
    Engine::Ref<Game::PopupRate> popup = Open();
    ChooseStars(*popup, 5);
    StepSeconds(1.0f);
    EXPECT_FALSE(popup);
    EXPECT_THAT(Opened(), ElementsAre(kReviewPage));

    Engine::PlayerPrefs::Reset();  // a later game reads the setting from its file
    // Reading 1 after the reset shows that the mark was written to storage and not just kept in
    // memory.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Rate"), 1);
    Engine::Ref<Game::PopupRate> again = Open();
    ChooseStars(*again, 5);
    StepSeconds(1.0f);
    EXPECT_FALSE(again);
    // The second dialog closed as well, yet the list still has its single entry, so the stored
    // mark stops the launch but not the closing.
    EXPECT_THAT(Opened(), ElementsAre(kReviewPage));
}

TEST_F(PopupRateTest, TheStorePageOpensWhenTheReviewCannotBeHad) {
    // The first pass gives no review info and the second gives info but refuses the launch, so
    // both stages of failure are covered.
    for (const bool giveInfo : {false, true}) {
        Engine::StoreReview::Current().SetBackend(std::make_unique<FailingReview>(giveInfo));
        // Clears the stored settings, so a mark left by one pass can't keep the next from trying
        // the review.
        Engine::PlayerPrefs::DeleteAll();
        Engine::Ref<Game::PopupRate> popup = Open();
        ChooseStars(*popup, 5);
        StepSeconds(1.0f);
        EXPECT_FALSE(popup);
    }
    // One store page for each pass, and no review page between them.
    EXPECT_THAT(Opened(), ElementsAre(kStorePage, kStorePage));
}

TEST_F(PopupRateTest, ButtonsOpenTheStorePageAndOnlyTheirOwnWebAddress) {
    struct Case {
        std::string url;
        bool opened;
    };
    auto* rateObject = Engine::GameObject::Create<Engine::RectTransform>("Rate");
    rateObject->AddComponent<Engine::Button>();
    rateObject->AddComponent<Game::ButtonRate>();
    // Clicked without stepping a frame, so the component must already be listening when
    // AddComponent returns.
    rateObject->GetComponent<Engine::Button>()->onClick.Raise();
    // Only the web address may reach the device. The file and script addresses are clicked in the
    // same way but must add nothing to the list.
    for (const Case& c : {Case{"https://glamoria.example/privacy", true},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}}) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Link");
        go->AddComponent<Engine::Button>();
        go->AddComponent<Game::ButtonOpenURL>()->_strURL = c.url;
        go->GetComponent<Engine::Button>()->onClick.Raise();
    }
    // Four clicks give two entries, in click order: the rate button's page, then the one accepted
    // link.
    EXPECT_THAT(Opened(), ElementsAre(kStorePage, "https://glamoria.example/privacy"));
}

}  // namespace

namespace {

// Needs no popup support, since the component under test sits on a plain scene object.
class RateManagerTest : public Testing::TestWorld {};

TEST_F(RateManagerTest, TheSceneComponentLaunchesTheReviewOnceToo) {
    auto* rate = Engine::GameObject::Create("Rate")->AddComponent<Game::RateManager>();
    StepFrames(1);
    rate->RateAndReview();
    // The second call opens nothing, as the list below holds one review page for the two calls.
    rate->RateAndReview();
    // Opening the store page directly isn't held back by the review having already run.
    rate->DirectlyOpen();
    EXPECT_THAT(Engine::Device::Current().Recorder()->OpenedUrls(),
                ElementsAre(kReviewPage, kStorePage));
}

}  // namespace
