/*
 * Tells the player that the network is missing and closes the dialog once it is back. Start
 * launches a repeating check and listens for the dialog's closing; the check, the settings button
 * and the player can each end it, and the closing action runs from OnPopupClosed whichever of them
 * did.
 */
#include "game/popups/PopupInternet.h"

#include "engine/device/Device.h"
#include "engine/services/NetworkReachability.h"
#include "framework/popups/PopupHelper.h"
#include "game/data/TemplateFactorySO.h"

namespace Game {

bool PopupInternet::HaveInternet() {
    return Engine::Network::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

void PopupInternet::Open(std::function<void()> onClose) {
    const Engine::Template* popup = TemplateFactorySO::PopupInternet();
    if (!popup) {
        Engine::Log::Warning("no PopupInternet template to tell that the network is missing");
        if (onClose) onClose();
        return;
    }
    // The action can be set after creation because it is read only when the dialog has closed.
    if (auto* opened = LFramework::PopupHelper::Create<PopupInternet>(*popup))
        opened->SetOnClose(std::move(onClose));
}

void PopupInternet::Start() {
    BasePopup::Start();
    checkRoutine = StartCoroutine(IECheckInternet());
    if (popupBehaviour) popupBehaviour->OnClosed.Add({this, &PopupInternet::OnPopupClosed});
}

Engine::Routine PopupInternet::IECheckInternet() {
    while (true) {
        // The wait comes before the check, so the dialog stays for at least one interval unless
        // something else closes it.
        co_await Engine::WaitForSecondsRealtime{kCheckIntervalSeconds};
        if (HaveInternet()) {
            if (popupBehaviour) popupBehaviour->ForceClose();
            co_return;
        }
    }
}

void PopupInternet::OpenSetting() {
    if (HaveInternet()) {
        if (popupBehaviour) popupBehaviour->ForceClose();
        // Ends the routine too, so it does not force a second close.
        Stop();
        return;
    }
    if (Engine::Device::Current().OpenNetworkSettings()) return;
    if (hint) hint->SetText(std::string(kHowToHint));
}

void PopupInternet::Stop() {
    StopCoroutine(checkRoutine);
}

void PopupInternet::OnPopupClosed() {
    if (onClose) onClose();
}

}  // namespace Game
