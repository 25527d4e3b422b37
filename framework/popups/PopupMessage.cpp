/*
 * Writes the given message into the popup's text, if one is set.
 */
#include "framework/popups/PopupMessage.h"

namespace LFramework {

void PopupMessage::Construct(std::string msg) {
    if (_txtContent) _txtContent->SetText(std::move(msg));
}

}  // namespace LFramework
