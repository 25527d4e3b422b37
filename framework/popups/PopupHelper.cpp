/*
 * Instantiates popup templates under one shared root and returns the component asked for.
 * CreateConfirm and CreateMessage go through Create and MakeUnderRoot and only then fill in the
 * texts, so the popup object already exists when its Construct runs.
 */
#include "framework/popups/PopupHelper.h"

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "framework/popups/PopupConfirm.h"
#include "framework/popups/PopupMessage.h"
#include "framework/popups/PopupRootSetter.h"

namespace LFramework {

namespace {
Engine::Ref<Engine::Transform>& Root() {
    static Engine::Ref<Engine::Transform> root;
    return root;
}
// Gives StaticState a way to empty the root, which as a function-local static would otherwise keep
// its value between runs in one process.
const Engine::StaticState::Registration kResetRoot{[] { Root().Reset(); }};
}  // namespace

Engine::Transform* PopupHelper::PopupRoot() {
    return Root().Get();
}

void PopupHelper::SetPopupRoot(Engine::Transform* root) {
    Root() = root;
}

Engine::GameObject* PopupHelper::MakeUnderRoot(const Engine::Template& popup) {
    // The scene search runs only when no live root is held; what it finds is kept for later
    // popups.
    if (!Root()) {
        if (auto* setter = Engine::FindObjectOfType<PopupRootSetter>())
            Root() = &setter->transform();
    }
    if (!Root()) {
        Engine::Log::Warning("popup '{}' made with no popup root in the loaded scenes", popup.name);
    }
    Engine::GameObject* made = Engine::Instantiate(popup, Root().Get(), false);
    made->transform().SetAsLastSibling();
    return made;
}

PopupConfirm* PopupHelper::CreateConfirm(const Engine::Template& popup, std::string header,
                                         std::string content, const Callback<bool>& onConfirm) {
    PopupConfirm* confirm = Create<PopupConfirm>(popup);
    // A template without a PopupConfirm gives null, and then neither texts nor callback are set.
    if (confirm) confirm->Construct(std::move(header), std::move(content), onConfirm);
    return confirm;
}

PopupMessage* PopupHelper::CreateMessage(const Engine::Template& popup, std::string msg) {
    PopupMessage* message = Create<PopupMessage>(popup);
    if (message) message->Construct(std::move(msg));
    return message;
}

}  // namespace LFramework
