#pragma once
// The no-internet dialog: it says what is missing and what to do, checks the network
// every second and closes itself once it is back; the player may also close it (and do
// without what needed the network). Its closing action (onClose) runs after the dialog
// is gone.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/popups/BasePopup.h"

namespace Game {

class PopupInternet : public BasePopup {
public:
    static constexpr float kCheckIntervalSeconds = 1.0f;
    static constexpr std::string_view kMessage =
        "Glamoria needs the internet to start a nail. Connect to Wi-Fi or mobile data.";
    static constexpr std::string_view kWaitingHint =
        "This notice closes by itself as soon as you are back online.";
    // When the device has no settings screen to open for the player.
    static constexpr std::string_view kHowToHint =
        "Open your device's network settings, join a Wi-Fi or plug in a cable, then come "
        "back here.";

    // Set on the template: the line that says what happens next.
    Engine::Ref<Engine::Text> hint;

    // The device reports some network it can reach.
    static bool HaveInternet();
    // Opens the dialog from the game's template; `onClose` (may be empty) runs after it is
    // gone. With no template the game goes on at once, as if it had closed.
    static void Open(std::function<void()> onClose);

    void SetOnClose(std::function<void()> action) { onClose = std::move(action); }
    const std::function<void()>& OnClose() const { return onClose; }

    // Its settings button: closes the dialog when the network is back, else opens the
    // device's network settings, or says how to reach them where it cannot.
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
