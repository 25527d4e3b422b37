#include "game/popups/PopupInternet.h"

#include "engine/device/Device.h"
#include "engine/services/NetworkReachability.h"

namespace Game {

bool PopupInternet::HaveInternet() {
    return Engine::Network::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

void PopupInternet::Start() {
    BasePopup::Start();
    checkRoutine = StartCoroutine(IECheckInternet());
    if (popupBehaviour) popupBehaviour->OnClosed.Add({this, &PopupInternet::OnPopupClosed});
}

Engine::Routine PopupInternet::IECheckInternet() {
    while (true) {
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
