#pragma once
// A yes-or-no question. Yes reports true and closes; No, the back key, the dimmer,
// Close and ForceClose report false (and close when the close is not dropped).
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/Callback.h"
#include "framework/events/Event.h"
#include "framework/popups/PopupBehaviour.h"

namespace LFramework {

class PopupConfirm : public PopupBehaviour {
public:
    // Set on the template.
    Engine::Ref<Engine::Text> _txtHeader;
    Engine::Ref<Engine::Text> _txtContent;
    Engine::Ref<Engine::Button> _btnYes;
    Engine::Ref<Engine::Button> _btnNo;

    // The answer: true for yes.
    Event<PopupConfirm, bool> OnConfirm;

    // Sets both texts and adds onComfirm to OnConfirm.
    void Construct(std::string header, std::string content, const Callback<bool>& onComfirm);

protected:
    void Awake() override;
    void OnDestroy() override;
    void HandleClose() override;

private:
    void Answer(bool yes);

    Engine::ConnectionId _yesConnection = 0;
    Engine::ConnectionId _noConnection = 0;
};

}  // namespace LFramework
