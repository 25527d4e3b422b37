// Coming home after a level, driven through the real home scene: the gift box opens,
// the won items burst into a ring and fly into their cells, which end unlocked, and the
// camera comes back to the centre map with the interface shown; the bonus offer, claimed
// through the local ad network's rewarded video, delivers its items the same way, and
// closed without it gives nothing and is not offered again. Without a finished level,
// or with nothing new to give, the interface comes at once and nothing flies.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/BotEyes.h"
#include "engine/core/Haptics.h"
#include "framework/events/Messenger.h"
#include "framework/pools/PoolManager.h"
#include "framework/popups/PopupBehaviour.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/GameStatic.h"
#include "game/home/CameraFlowItems.h"
#include "game/home/HomeFlyItemManager.h"
#include "game/home/PaintItemUI.h"
#include "game/popups/PopupBonus.h"
#include "tests/game/home/HomeScene.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using namespace Game;
using Items = GameStatic::ItemList;

// Longer than any presentation of these tests: the box's 5 s, the ring, some 2 s for
// each item and the glide back.
constexpr float kPresentationSeconds = 30;

class RewardFlyInTest : public Testing::HomeSceneTestOn<Testing::AdsFixture> {
protected:
    RewardFlyInTest() {
        PassGuidedDesign();
        StartAds();
        // The ad facade and the reports stay for the whole run, as the loading scene's do.
        for (Engine::Component* service :
             {static_cast<Engine::Component*>(ads),
              static_cast<Engine::Component*>(Engine::FindObjectOfType<HandleFireBase>()),
              static_cast<Engine::Component*>(Engine::FindObjectOfType<HandleAppsflyer>())})
            if (service) Engine::DontDestroyOnLoad(&service->gameObject());
    }

    // Loads the home scene and, before its screen is uncovered, hands it what a level
    // hands over (`handOver` runs once the boards are built).
    void ComeHome(std::function<void()> handOver) {
        world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Home));
        StepFrames(2);
        LFramework::Messenger::AddListener<bool>(
            GameEvent::ShowUI, LFramework::Callback<bool>{this, &RewardFlyInTest::OnShowUI});
        if (handOver) handOver();
        StepSeconds(1.2f);
    }
    void ComeHomeAfterLevel(const Items& free, const Items& bonus) {
        ComeHome([&] {
            GameStatic::SetIsCompleteLevel(true);
            GameStatic::SetListUnlockItem(free);
            GameStatic::SetListBonusUnlockItem(bonus);
        });
    }
    // After a level that gave one item and offers two bonus items; the bonus items.
    Items ComeHomeAfterLevelWithBonus() {
        Items bonus;
        ComeHome([&] {
            const Items items = UnownedWithCells(3);
            bonus = {items[1], items[2]};
            GameStatic::SetIsCompleteLevel(true);
            GameStatic::SetListUnlockItem({items[0]});
            GameStatic::SetListBonusUnlockItem(bonus);
        });
        return bonus;
    }
    void OnShowUI(bool shown) {
        if (shown) ++interfaceShown;
    }

    // Catalog items the player does not own whose cells are on the boards.
    static Items UnownedWithCells(std::size_t count, std::optional<EItemType> type = {}) {
        Items found;
        const DataFactorySO2& catalog = *DataFactorySO2::Instance();
        std::vector<const HomeItemSO*> all;
        for (const PaintHomeItemSO* paint : catalog.ListAllPaint()) all.push_back(paint);
        for (const auto& pattern : catalog.ListPattern()) all.push_back(&pattern);
        for (const auto& sticker : catalog.ListSticker()) all.push_back(&sticker);
        for (const HomeItemSO* item : all) {
            if (found.size() == count) break;
            if (type && item->ItemType() != *type) continue;
            if (Owned(*item) || !HomeFlyItemManager::Instance()->CellOf(*item)) continue;
            found.push_back(item);
        }
        EXPECT_EQ(found.size(), count) << "not enough unowned items on the boards";
        return found;
    }
    static bool Owned(const HomeItemSO& item) {
        return DataMain::GetCollectionItemData({item.ItemType(), item.ID()});
    }
    static CollectionItemUI* CellOf(const HomeItemSO& item) {
        return HomeFlyItemManager::Instance()->CellOf(item);
    }
    // The cell shows its item unlocked: a filled bottle, or the unlocked look.
    static bool ShowsUnlocked(const CollectionItemUI& cell) {
        if (cell.container && !cell.container->ActiveSelf()) return false;
        if (const auto* paint = dynamic_cast<const PaintItemUI*>(&cell))
            return paint->fillG && paint->fillG->ActiveSelf();
        return cell.IsUnlock();
    }

    CameraFlowItems& Flow() { return *Engine::FindObjectOfType<CameraFlowItems>(); }
    bool InputLocked() { return Engine::FindObjectOfType<HomeInputManager>()->IsLocked(); }
    PopupBonus* Bonus() { return Engine::FindObjectOfType<PopupBonus>(); }
    // Steps until `done` holds, `seconds` at most.
    template <class Done>
    bool StepUntil(Done&& done, float seconds = kPresentationSeconds) {
        for (float t = 0; t < seconds; t += kDt) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }
    bool PresentationOver() {
        return StepUntil([this] { return !InputLocked() && !Flow().Presenting() && !Bonus(); });
    }
    // The bonus dialog is open and takes taps.
    bool BonusOffered() {
        return StepUntil([this] { return Bonus() != nullptr; }) &&
               StepUntil([] { return Game::App::BotEyes::OpenDialogButton("Claim").has_value(); },
                         1) &&
               (StepSeconds(0.5f), true);
    }
    void TapDialogButton(std::string_view name) {
        const auto at = Game::App::BotEyes::OpenDialogButton(name);
        ASSERT_TRUE(at) << name;
        input.Tap(*at);
    }
    // Ends on the centre map with the interface shown and the map taking the finger.
    void ExpectHomeGivenBack() {
        EXPECT_FALSE(InputLocked());
        StepSeconds(CameraFlowItems::kMaskFadeSeconds + 0.05f);
        EXPECT_GE(interfaceShown, 1);
        EXPECT_EQ(Scroller().CurrentRealIndex(), ScrollManager::kCenterMap);
        EXPECT_TRUE(Scroller().moveScript->Enabled());
        EXPECT_FALSE(Flow().mask->gameObject().ActiveSelf());
    }
    Engine::RecordingAudioBackend& Recorder() {
        return *world().Service<Engine::AudioSystem>().Recorder();
    }

    int interfaceShown = 0;
};

TEST(RingAngles, StepInWholeDegreesClockwiseFromTheTop) {
    EXPECT_EQ(CameraFlowItems::RingAngles(3), (std::vector<int>{0, 120, 240}));
    EXPECT_EQ(CameraFlowItems::RingAngles(7), (std::vector<int>{0, 51, 102, 153, 204, 255, 306}));
    EXPECT_EQ(CameraFlowItems::RingAngles(2), (std::vector<int>{0, 180}));
    EXPECT_TRUE(CameraFlowItems::RingAngles(0).empty());
    EXPECT_EQ(CameraFlowItems::RingAngles(400).size(), 360u);
}

TEST_F(RewardFlyInTest, WithoutAFinishedLevelTheInterfaceComesAtOnceAndNothingFlies) {
    Items items;
    ComeHome([&] {
        items = UnownedWithCells(2);
        GameStatic::SetListUnlockItem(items);
    });
    EXPECT_EQ(interfaceShown, 1);
    EXPECT_FALSE(InputLocked());
    EXPECT_FALSE(Flow().Presenting());
    EXPECT_TRUE(Flow().Collections().empty());
    for (const HomeItemSO* item : items) EXPECT_FALSE(Owned(*item));
}

TEST_F(RewardFlyInTest, GiftsOwnedAlreadyBringNothingAndNoBonusOffer) {
    Items bonus;
    // The level found every free gift owned: its list of new items is empty.
    ComeHome([&] {
        bonus = UnownedWithCells(1);
        GameStatic::SetIsCompleteLevel(true);
        GameStatic::SetListUnlockItem({});
        GameStatic::SetListBonusUnlockItem(bonus);
    });
    EXPECT_EQ(interfaceShown, 1);
    EXPECT_FALSE(InputLocked());
    StepSeconds(10);
    EXPECT_EQ(Bonus(), nullptr);
    EXPECT_FALSE(Owned(*bonus[0]));
}

// The items stand in the ring at their angles once the box has opened.
class RingOfItems : public RewardFlyInTest, public ::testing::WithParamInterface<int> {};

TEST_P(RingOfItems, StandAtWholeStepsClockwiseFromTheTop) {
    const int count = GetParam();
    ComeHome([&] {
        GameStatic::SetIsCompleteLevel(true);
        GameStatic::SetListUnlockItem(UnownedWithCells(static_cast<std::size_t>(count)));
    });
    // The box takes 5 s to open; each item takes its place within 0.2 s + 0.35 s.
    StepSeconds(5.0f + 0.2f * static_cast<float>(count) + 0.3f);
    ASSERT_EQ(Flow().Collections().size(), static_cast<std::size_t>(count));
    const std::vector<int> expected = CameraFlowItems::RingAngles(count);
    for (int i = 0; i < count; ++i) {
        const Engine::Vector3 at =
            Flow().Collections()[static_cast<std::size_t>(i)]->transform().LocalPosition();
        float degrees = std::atan2(at.x, at.y) * Engine::kRad2Deg;
        if (degrees < -0.5f) degrees += 360;
        EXPECT_NEAR(degrees, static_cast<float>(expected[static_cast<std::size_t>(i)]), 0.5f)
            << "item " << i;
        EXPECT_NEAR(std::hypot(at.x, at.y), CameraFlowItems::kRingRadius, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeAndSeven, RingOfItems, ::testing::Values(3, 7));

TEST_F(RewardFlyInTest, AnItemWithoutBoardOrCellIsOwnedButDoesNotFly) {
    // A sticker placed on a board the maps do not have, and one on a real board but
    // with no cell of its identifier.
    static StickerHomeItemSO nowhere(0, 99, 990);
    nowhere.SetItemType(EItemType::Sticker);
    static StickerHomeItemSO noCell;
    Items items;
    ComeHome([&] {
        items = UnownedWithCells(1, EItemType::Sticker);
        noCell = *static_cast<const StickerHomeItemSO*>(items[0]);
        noCell.SetID(991);
        GameStatic::SetIsCompleteLevel(true);
        GameStatic::SetListUnlockItem({&nowhere, &noCell, items[0]});
    });
    EXPECT_TRUE(Owned(nowhere));
    EXPECT_TRUE(Owned(noCell));
    ASSERT_TRUE(PresentationOver());
    EXPECT_TRUE(ShowsUnlocked(*CellOf(*items[0])));
    // Only the real one landed; no picture is left on the screen.
    EXPECT_EQ(Recorder().Count(Engine::AudioCallKind::PlaySound, "board_fly_3"), 1);
    for (const auto& fly : LFramework::PoolManager::GetActiveInstances<CollectionFlyItem>())
        ADD_FAILURE() << fly->gameObject().Name() << " is still out of the pool";
    ExpectHomeGivenBack();
}

TEST_F(RewardFlyInTest, ALevelsGiftsEndOwnedAndUnlockedInTheirCells) {
    // Level 0's gifts, as the level hands them over: the free ones to fly, the rest
    // offered as the bonus.
    Items free, bonus;
    for (const LevelGiftInfor& gift : LevelDataSO::Main()->LevelList()[0]->GetAvalableGift()) {
        const HomeItemSO* item = DataFactorySO2::Instance()->FindItem(gift.ItemType(), gift.ID());
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(Owned(*item));
        (gift.UnlockType() == EUnlockType::Free ? free : bonus).push_back(item);
    }
    ASSERT_FALSE(free.empty());
    ComeHomeAfterLevel(free, {});
    EXPECT_TRUE(InputLocked());
    EXPECT_EQ(interfaceShown, 0);
    // Owned from the start: leaving now loses nothing.
    for (const HomeItemSO* item : free) EXPECT_TRUE(Owned(*item));
    for (const HomeItemSO* item : free) EXPECT_FALSE(ShowsUnlocked(*CellOf(*item)));

    ASSERT_TRUE(PresentationOver());
    for (const HomeItemSO* item : free) {
        SCOPED_TRACE("item " + std::to_string(item->ID()));
        ASSERT_NE(CellOf(*item), nullptr);
        EXPECT_TRUE(ShowsUnlocked(*CellOf(*item)));
    }
    ExpectHomeGivenBack();
    EXPECT_EQ(Recorder().Count(Engine::AudioCallKind::PlaySound, "create_01"), 1);
    EXPECT_EQ(Engine::Haptics::TickCount(), static_cast<int>(free.size()));
}

TEST_F(RewardFlyInTest, TheSixthAndLaterItemsLandWithTheSixthSound) {
    Items items;
    ComeHome([&] {
        items = UnownedWithCells(8);
        GameStatic::SetIsCompleteLevel(true);
        GameStatic::SetListUnlockItem(items);
    });
    ASSERT_TRUE(PresentationOver());
    std::vector<std::string> landings;
    for (const std::string& sound : Recorder().SoundsPlayed())
        if (sound.starts_with("board_fly_")) landings.push_back(sound);
    EXPECT_EQ(landings, (std::vector<std::string>{"board_fly_1", "board_fly_2", "board_fly_3",
                                                  "board_fly_4", "board_fly_5", "board_fly_6",
                                                  "board_fly_6", "board_fly_6"}));
    for (const HomeItemSO* item : items) EXPECT_TRUE(ShowsUnlocked(*CellOf(*item)));
}

TEST_F(RewardFlyInTest, TwoBonusItemsSitAtTheTopAndTheBottom) {
    ComeHomeAfterLevelWithBonus();
    ASSERT_TRUE(BonusOffered());
    const auto& entries = Bonus()->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NEAR(entries[0]->LocalPosition().x, 0, 1e-3f);
    EXPECT_NEAR(entries[0]->LocalPosition().y, PopupBonus::kRingRadius, 1e-3f);
    EXPECT_NEAR(entries[1]->LocalPosition().x, 0, 1e-3f);
    EXPECT_NEAR(entries[1]->LocalPosition().y, -PopupBonus::kRingRadius, 1e-3f);
    EXPECT_TRUE(InputLocked()) << "the map waits behind the offer";
    EXPECT_EQ(ads->Placement(), PopupBonus::kPlacement) << "the rewarded offer is reported";
}

// Closing the offer without the ad, by its close button or by the back key.
class ClosingTheBonusOffer : public RewardFlyInTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClosingTheBonusOffer, GivesNothingAndTheNextVisitDoesNotOfferIt) {
    const Items bonus = ComeHomeAfterLevelWithBonus();
    ASSERT_TRUE(BonusOffered());
    if (GetParam()) {
        TapDialogButton("Close");
    } else {
        input.PressKey(Engine::KeyCode::Escape);
    }
    ASSERT_TRUE(PresentationOver());
    for (const HomeItemSO* item : bonus) {
        EXPECT_FALSE(Owned(*item));
        EXPECT_FALSE(ShowsUnlocked(*CellOf(*item)));
    }
    ExpectHomeGivenBack();
    EXPECT_EQ(LFramework::PopupBehaviour::PopupCount(), 0);

    interfaceShown = 0;
    ComeHome(nullptr);
    EXPECT_EQ(interfaceShown, 1);
    StepSeconds(5);
    EXPECT_EQ(Bonus(), nullptr);
    for (const HomeItemSO* item : bonus) EXPECT_FALSE(Owned(*item));
}

INSTANTIATE_TEST_SUITE_P(CloseButtonOrBackKey, ClosingTheBonusOffer, ::testing::Bool());

TEST_F(RewardFlyInTest, TheBonusClaimedThroughTheRewardedAdFliesInTheSameWay) {
    const Items bonus = ComeHomeAfterLevelWithBonus();
    ASSERT_TRUE(BonusOffered());
    TapDialogButton("Claim");
    WatchAndClose();
    for (const HomeItemSO* item : bonus) EXPECT_TRUE(Owned(*item));
    EXPECT_TRUE(InputLocked()) << "the bonus items' flights keep the map waiting";
    ASSERT_TRUE(PresentationOver());
    for (const HomeItemSO* item : bonus) EXPECT_TRUE(ShowsUnlocked(*CellOf(*item)));
    ExpectHomeGivenBack();
    EXPECT_EQ(Recorder().Count(Engine::AudioCallKind::PlaySound, "create_01"), 2);
    EXPECT_EQ(LFramework::PopupBehaviour::PopupCount(), 0);
}

}  // namespace
