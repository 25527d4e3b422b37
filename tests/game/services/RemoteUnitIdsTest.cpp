// The remote values take their ad unit ids from the ad facade's settings, also when they
// were first read before the facade was there: the facade then starts with its own ids,
// not empty ones.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/services/AdsSettings.h"
#include "game/services/FirebaseRemoteData.h"
#include "game/services/MAX_Manager.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Game;

class RemoteUnitIdsTest : public Testing::TestWorld {};

TEST_F(RemoteUnitIdsTest, ValuesReadBeforeTheFacadeStillGiveItItsUnitIds) {
    FirebaseRemoteData::Current();  // read before any facade exists
    auto* ads = Engine::GameObject::Create("Services")->AddComponent<MAX_Manager>();
    const auto settings = AdsSettings::Main();
    ASSERT_TRUE(settings);
    settings->ApplyTo(*ads);
    ASSERT_FALSE(settings->aoaID.empty());
    ads->Init();
    EXPECT_EQ(ads->aoaID, settings->aoaID);
    EXPECT_EQ(ads->mrecID, settings->mrecID);
    EXPECT_EQ(ads->nativeID, settings->nativeID);
}

}  // namespace
