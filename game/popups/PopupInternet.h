#pragma once
// The no-internet dialog: it checks the network every second and closes itself once it
// is back; its closing action (onClose) runs after the dialog is gone.
#include <functional>

#include "engine/core/Routine.h"
#include "game/popups/BasePopup.h"

namespace Game {

class PopupInternet : public BasePopup {
public:
    static constexpr float kCheckIntervalSeconds = 1.0f;

    // The device reports some network it can reach.
    static bool HaveInternet();
    // Opens the notice from its template (logged when there is no template).
    static void OpenNotice();

    void SetOnClose(std::function<void()> action) { onClose = std::move(action); }
    const std::function<void()>& OnClose() const { return onClose; }

    // Its settings button: closes the dialog when the network is back, else sends the
    // player to the device's network settings.
    void OpenSetting();
    void Stop();

protected:
    void Start() override;

private:
    Engine::Routine IECheckInternet();
    void OnPopupClosed();

    std::function<void()> onClose;
    Engine::RoutineHandle checkRoutine;
};

}  // namespace Game
