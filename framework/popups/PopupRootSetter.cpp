/*
 * Hands its own transform to PopupHelper on waking, replacing any earlier root.
 */
#include "framework/popups/PopupRootSetter.h"

#include "framework/popups/PopupHelper.h"

namespace LFramework {

void PopupRootSetter::Awake() {
    PopupHelper::SetPopupRoot(&transform());
}

}  // namespace LFramework
