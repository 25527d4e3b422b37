/*
 * Taps earn and spend buttons through simulated input and checks the coins or gems left, the label
 * and the events raised. A button does nothing on a tap until Construct gives it a resource and an
 * amount; a later Construct replaces both. The tests share one stored amount per resource with the
 * buttons, so each sets the amounts it relies on before tapping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/LButtonEarnResource.h"
#include "framework/data/LButtonSpendResource.h"
#include "framework/data/LResourceExtensions.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace LFramework;

namespace {

constexpr LResourceType kCoin = LResourceType::Coin;

class ResourceButtonsTest : public Testing::UiTestWorld {
protected:
    ResourceButtonsTest() : canvas_(MakeCanvas()) {}

    // A 200 x 200 push button at the canvas centre with a label, built as a scene
    // builds it, carrying the resource button T.
    template <class T>
    T* MakeButton() {
        // Held open until the return, so the label is assigned before the batch closes.
        Engine::World::LifecycleBatch batch(world());
        Engine::RectTransform* rect = MakeRect("button", canvas_->transform(), {200, 200});
        rect->gameObject().AddComponent<Engine::Image>();
        rect->gameObject().AddComponent<Engine::Button>();
        auto* button = rect->gameObject().AddComponent<T>();
        button->_text =
            MakeRect("label", *rect, {200, 80})->gameObject().AddComponent<Engine::Text>();
        return button;
    }
    // The canvas centre is where MakeButton places its button, so the tap lands on it.
    void TapButton() { input.Tap(ScreenPoint({0, 0})); }
    static int Coins() { return LResourceExtensions::GetValue(kCoin); }

    Engine::Canvas* canvas_;
};

TEST_F(ResourceButtonsTest, AnEarnButtonGivesItsRewardWhenConstructedAndEnabled) {
    LResourceExtensions::SetValue(kCoin, 5);
    auto* button = MakeButton<LButtonEarnResource>();
    int earned = 0;
    button->OnEarn.Subscribe([&] { ++earned; });

    TapButton();
    EXPECT_EQ(Coins(), 5) << "no reward told yet";

    button->Construct({kCoin, 3});
    EXPECT_EQ(button->_text->GetText(), "3");
    TapButton();
    TapButton();
    // Two taps at 3 coins each take 5 to 11, and OnEarn fires once per tap.
    EXPECT_EQ(Coins(), 11);
    EXPECT_EQ(earned, 2);

    button->SetEnabled(false);
    TapButton();
    EXPECT_EQ(Coins(), 11);
    EXPECT_EQ(earned, 2);
}

TEST_F(ResourceButtonsTest, ASpendButtonPaysOnlyWhatThePlayerCanAfford) {
    struct Case {
        int coins;
        int price;
        const char* shown;
        bool paid;
        int coinsAfter;
    };
    // The second row is the boundary: a price equal to the coins held can be paid, leaving 0. The
    // last row shows that a zero price is displayed as a word and counts as paid even with no
    // coins.
    const std::vector<Case> cases = {
        {10, 4, "4", true, 6},
        {4, 4, "4", true, 0},
        {3, 4, "4", false, 3},
        {0, 0, "FREE", true, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        LResourceExtensions::SetValue(kCoin, c.coins);
        auto* button = MakeButton<LButtonSpendResource>();
        std::vector<bool> results;
        button->OnSpend.Subscribe([&](bool paid) { results.push_back(paid); });
        button->Construct({kCoin, c.price});
        EXPECT_EQ(button->_text->GetText(), c.shown) << "case " << i;

        TapButton();
        // A refused payment is reported too: with 3 coins and a price of 4, the single tap yields
        // one false and the coins stay at 3.
        EXPECT_EQ(results, std::vector<bool>{c.paid}) << "case " << i;
        EXPECT_EQ(Coins(), c.coinsAfter) << "case " << i;
        EXPECT_EQ(button->_text->GetText(), c.shown) << "case " << i;
        // The next case puts its button in the same place, so this one must be gone before the
        // next tap. Its handler also refers to results, which ends with this pass of the loop.
        Engine::Destroy(&button->gameObject());
        StepFrames(1);
    }
    LResourceExtensions::SetValue(kCoin, 50);  // no destroyed button is told
}

TEST_F(ResourceButtonsTest, ASpendButtonChargesItsLatestPrice) {
    LResourceExtensions::SetValue(LResourceType::Gem, 1);
    auto* button = MakeButton<LButtonSpendResource>();
    std::vector<bool> results;
    button->OnSpend.Subscribe([&](bool paid) { results.push_back(paid); });
    TapButton();
    EXPECT_TRUE(results.empty()) << "no price told yet";

    button->Construct({kCoin, 2});
    // The second call switches the resource as well as the price. With 1 gem the first tap fails;
    // one more gem makes 2, and the second tap spends them all.
    button->Construct({LResourceType::Gem, 2});
    EXPECT_EQ(button->_text->GetText(), "2");
    TapButton();
    LResourceExtensions::AddValue(LResourceType::Gem, 1);
    TapButton();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(LResourceExtensions::GetValue(LResourceType::Gem), 0);
}

}  // namespace
