/*
 * Checks that a test world begins online over the local network, that UseNetwork(true) cuts it
 * off, and that UseNetwork(false) hands the question to the system.
 */
#include <gtest/gtest.h>

#include "app/lib/NetworkChoice.h"
#include "engine/services/NetworkOsBackend.h"
#include "tests/support/TestWorld.h"

using Engine::Network;
using Engine::NetworkReachability;

namespace {

class NetworkChoiceTest : public Testing::TestWorld {};

TEST_F(NetworkChoiceTest, TestsStartOnlineOfflineRunsHaveNoNetworkOthersAskTheSystem) {
    EXPECT_EQ(Network::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Game::App::UseNetwork(world(), true);
    EXPECT_EQ(Network::InternetReachability(), NetworkReachability::NotReachable);
    Game::App::UseNetwork(world(), false);
    // Compared with a fresh backend because the answer depends on the machine.
    EXPECT_EQ(Network::InternetReachability(), Engine::NetworkOsBackend().Reachability());
}

}  // namespace
