#pragma once
// Makes popups from their templates under the popup root, drawn above everything else
// there. The root is the object of the last PopupRootSetter created; when it is gone
// (its scene was unloaded), the first PopupRootSetter of the loaded scenes takes over.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/events/Callback.h"
#include "framework/popups/PopupBehaviour.h"

namespace LFramework {

class PopupConfirm;
class PopupMessage;

class PopupHelper {
public:
    PopupHelper() = delete;

    static Engine::Transform* PopupRoot();
    static void SetPopupRoot(Engine::Transform* root);

    // A new popup from the template, as the last child of the popup root; its T.
    template <class T>
    static T* Create(const Engine::Template& popup) {
        return MakeUnderRoot(popup)->GetComponent<T>();
    }
    static PopupBehaviour* Create(const Engine::Template& popup) {
        return Create<PopupBehaviour>(popup);
    }

    static PopupConfirm* CreateConfirm(const Engine::Template& popup, std::string header,
                                       std::string content, const Callback<bool>& onConfirm);
    static PopupMessage* CreateMessage(const Engine::Template& popup, std::string msg);

private:
    static Engine::GameObject* MakeUnderRoot(const Engine::Template& popup);
};

}  // namespace LFramework
