// The no-internet dialog closes itself within a second of the network returning, and
// its closing action runs once the dialog is gone.
#include <gmock/gmock.h>

#include "engine/services/NetworkReachability.h"
#include "framework/popups/PopupHelper.h"
#include "game/popups/PopupInternet.h"
#include "tests/engine/services/SwitchedNetwork.h"
#include "tests/framework/popups/PopupTestWorld.h"

using Engine::NetworkReachability;

namespace {

// Drives the dialog against a network backend that the tests switch by assigning `network`. Open()
// builds a bare panel with the dialog on it and hooks a closing action that counts its runs; the
// tests then change the network, step time and look at the returned reference and the counters.
class PopupInternetTest : public Testing::PopupTestWorld {
protected:
    PopupInternetTest() {
        world().Service<Engine::Network>().SetBackend(
            std::make_unique<Testing::SwitchedNetwork>(network));
    }

    Engine::Ref<Game::PopupInternet> Open() {
        const Engine::Template internet{
            "PopupInternet", [] {
                // Both components sit on one object and are linked by hand, as no prefab does it
                // here.
                auto* behaviour = BuildPanel<LFramework::PopupBehaviour>("PopupInternet", {});
                auto* popup = behaviour->gameObject().AddComponent<Game::PopupInternet>();
                popup->popupBehaviour = behaviour;
                return &behaviour->gameObject();
            }};
        Engine::Ref<Game::PopupInternet> popup =
            LFramework::PopupHelper::Create<Game::PopupInternet>(internet);
        // The number of open dialogs is read inside the action, because a count taken after
        // stepping could not show which came first, the removal or the action.
        popup->SetOnClose([this] {
            ++closeActions;
            openWhenClosed = LFramework::PopupBehaviour::PopupCount();
        });
        return popup;
    }

    NetworkReachability network = NetworkReachability::NotReachable;
    int closeActions = 0;
    // No real count is -1, so a 0 here proves that the action ran.
    int openWhenClosed = -1;
};

TEST_F(PopupInternetTest, HaveInternetIsAnyReachableNetwork) {
    for (const auto& [state, expected] :
         {std::pair{NetworkReachability::NotReachable, false},
          std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, true},
          std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        network = state;
        EXPECT_EQ(Game::PopupInternet::HaveInternet(), expected);
    }
}

TEST_F(PopupInternetTest, ClosesWithinASecondOfTheNetworkReturningThenRunsOnClose) {
    Engine::Ref<Game::PopupInternet> popup = Open();
    // Several seconds offline, to show that time alone does not close it.
    StepSeconds(3.5f);
    ASSERT_TRUE(popup);
    EXPECT_EQ(closeActions, 0);
    network = NetworkReachability::ReachableViaLocalAreaNetwork;
    StepSeconds(1.0f);
    StepFrames(2);  // the closing of a dialog without transitions
    EXPECT_FALSE(popup);
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(openWhenClosed, 0);
}

// The same call is made twice: offline it leaves the dialog open, online it closes it. Only two
// frames follow the second call, far less than the second allowed for closing by itself.
TEST_F(PopupInternetTest, TheSettingsButtonClosesOnlyOnceTheNetworkIsBack) {
    Engine::Ref<Game::PopupInternet> popup = Open();
    StepFrames(2);
    popup->OpenSetting();
    StepFrames(2);
    ASSERT_TRUE(popup);
    network = NetworkReachability::ReachableViaCarrierDataNetwork;
    popup->OpenSetting();
    StepFrames(2);
    EXPECT_FALSE(popup);
    EXPECT_EQ(closeActions, 1);
}

}  // namespace
