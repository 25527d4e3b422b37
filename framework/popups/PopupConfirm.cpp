/*
 * Puts the question into the template's texts and turns a press of either button into one bool on
 * OnConfirm. Button presses go through Answer, which raises the result before closing; HandleClose
 * raises false itself.
 */
#include "framework/popups/PopupConfirm.h"

namespace LFramework {

void PopupConfirm::Construct(std::string header, std::string content,
                             const Callback<bool>& onComfirm) {
    if (_txtHeader) _txtHeader->SetText(std::move(header));
    if (_txtContent) _txtContent->SetText(std::move(content));
    OnConfirm.Add(onComfirm);
}

void PopupConfirm::Awake() {
    PopupBehaviour::Awake();
    if (_btnYes) _yesConnection = _btnYes->onClick.Subscribe([this] { Answer(true); });
    if (_btnNo) _noConnection = _btnNo->onClick.Subscribe([this] { Answer(false); });
}

void PopupConfirm::OnDestroy() {
    // The handlers capture this, so they must not stay on a button that outlives the popup.
    if (_btnYes) _btnYes->onClick.Unsubscribe(_yesConnection);
    if (_btnNo) _btnNo->onClick.Unsubscribe(_noConnection);
    PopupBehaviour::OnDestroy();
}

void PopupConfirm::Answer(bool yes) {
    OnConfirm.Raise(yes);
    InternalClose();
}

void PopupConfirm::HandleClose() {
    OnConfirm.Raise(false);
}

}  // namespace LFramework
