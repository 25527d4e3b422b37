/*
 * Checks how resource amounts and product values are held, changed, announced and saved. Resources
 * have fixed holders, one for each paid type, while a product's holder is made when its name is
 * first asked for. Changes made through the helper classes end up in these holders, which tell
 * their OnDataChanged handlers, and pausing the application writes both sets of data to storage,
 * where the last test reads them back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/data/DataHelper.h"
#include "framework/data/LDataProduct.h"
#include "framework/data/LDataResource.h"
#include "framework/data/LResourceExtensions.h"
#include "framework/data/LResourceValue.h"
#include "tests/framework/data/DataBlockWorld.h"

using namespace LFramework;

namespace {

// Keeps the values it is told in order, so a test can check both how many notices came and what
// they carried.
struct Amounts {
    std::vector<int> seen;
    void OnChanged(int value) { seen.push_back(value); }
};

class ResourceDataTest : public Testing::DataBlockWorld {};

TEST_F(ResourceDataTest, EachPaidResourceHasItsOwnHolderAndFreeHasNone) {
    EXPECT_EQ(LDataResource::GetResourceData(LResourceType::Free), nullptr);
    const LResourceType paid[] = {LResourceType::Coin, LResourceType::Gem, LResourceType::Live};
    for (LResourceType type : paid) {
        ASSERT_NE(LDataResource::GetResourceData(type), nullptr);
        EXPECT_EQ(LResourceExtensions::GetValue(type), 0);
    }
    LResourceExtensions::SetValue(LResourceType::Gem, 4);
    EXPECT_EQ(LResourceExtensions::GetValue(LResourceType::Coin), 0);
    EXPECT_EQ(LResourceExtensions::GetValue(LResourceType::Live), 0);
    // Free has no holder to add to, so the call throws instead of ignoring the amount.
    EXPECT_THROW(LResourceExtensions::AddValue(LResourceType::Free, 1), std::invalid_argument);
}

TEST_F(ResourceDataTest, EarningAndSpendingGoThroughTheHolder) {
    Amounts coins;
    LResourceExtensions::GetData(LResourceType::Coin)
        ->OnDataChanged.Add({&coins, &Amounts::OnChanged});

    LResourceValue reward(LResourceType::Coin, 5);
    EXPECT_EQ(reward.ToString(), "5 Coin");
    reward.AddSelf();
    // This raises the record's own count from 5 to 8 and leaves the holder alone; AddSelf above
    // was what paid 5 coins in.
    reward.AddValue(3);
    EXPECT_EQ(reward.Count(), 8);
    EXPECT_EQ(LResourceExtensions::GetValue(LResourceType::Coin), 5) << "the record's own count";

    LResourceValue price(LResourceType::Coin, 6);
    EXPECT_FALSE(price.IsAffordable());
    // A price of 6 against 5 coins is refused without touching the holder, so no notice is sent
    // either.
    EXPECT_FALSE(price.Spend());
    EXPECT_EQ(LResourceExtensions::GetValue(LResourceType::Coin), 5);

    LResourceExtensions::AddValue(LResourceType::Coin, 1);
    EXPECT_TRUE(price.IsAffordable());
    EXPECT_TRUE(price.Spend());
    EXPECT_EQ(LResourceExtensions::GetValue(LResourceType::Coin), 0);
    // The notices are 0 + 5 = 5, 5 + 1 = 6 and 6 - 6 = 0; the refused spend left no entry.
    EXPECT_EQ(coins.seen, (std::vector<int>{5, 6, 0}));
}

TEST_F(ResourceDataTest, ProductsGetAHolderOnFirstUseAndAreSaved) {
    LData<int>& lives = LDataProduct::GetProduct("extra_lives", 3);
    EXPECT_EQ(&LDataProduct::GetProduct("extra_lives", 9), &lives) << "the default counts once";
    EXPECT_EQ(LDataProduct::GetProductValue("extra_lives", 9), 3);

    Amounts skins;
    LDataProduct::GetProduct("skins", 0).OnDataChanged.Add({&skins, &Amounts::OnChanged});
    // The holder already has 0, so setting it again sends no notice and the handler sees just the
    // 2.
    LDataProduct::SetProductValue("skins", 0);
    LDataProduct::SetProductValue("skins", 2);
    EXPECT_EQ(skins.seen, std::vector<int>{2});
    LDataProduct::SetProductValue(LProduct{7}, 1);
    EXPECT_EQ(LDataProduct::GetProductValue("7", 0), 1) << "an unnamed product goes by its number";

    LDataResource::GetResourceData(LResourceType::Live)->SetData(2);
    // Pausing is what triggers the save, so it must come after the changes and before the stored
    // data is read.
    world().SetApplicationPaused(true);
    const auto products = DataHelper::Load<LDataProduct>(LDataProduct::FileName());
    ASSERT_TRUE(products);
    // extra_lives was asked for but not set, yet it is saved with its first default of 3.
    EXPECT_EQ(Stored("LFramework.LDataProduct")->at("_products"),
              (nlohmann::json{{"extra_lives", 3}, {"skins", 2}, {"7", 1}}));
    EXPECT_EQ(Stored("LFramework.LDataResource")->at("_resourceLive"), 2);
}

}  // namespace
