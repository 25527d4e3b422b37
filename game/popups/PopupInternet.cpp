#include "game/popups/PopupInternet.h"

#include "engine/core/Log.h"
#include "engine/services/NetworkReachability.h"
#include "framework/popups/PopupHelper.h"
#include "game/data/TemplateFactorySO.h"

namespace Game {

bool PopupInternet::HaveInternet() {
    return Engine::Network::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

void PopupInternet::OpenNotice() {
    if (const Engine::Template* popup = TemplateFactorySO::PopupInternet())
        LFramework::PopupHelper::Create(*popup);
    else
        Engine::Log::Warning("no PopupInternet template to tell that the network is missing");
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
    // A phone opens its Wi-Fi settings screen here; the desktop has no such screen the
    // game may open, so the player is pointed to it.
    Engine::Log::Message("no internet: connect this computer to a network to go on");
}

void PopupInternet::Stop() {
    StopCoroutine(checkRoutine);
}

void PopupInternet::OnPopupClosed() {
    if (onClose) onClose();
}

}  // namespace Game
