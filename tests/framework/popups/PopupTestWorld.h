#pragma once
// A headless interface world with a popup root on a canvas, and popup templates built in
// code: a 600 x 400 panel with a canvas group and a popup component that counts its
// hooks in a record that outlives it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "framework/popups/PopupBehaviour.h"
#include "framework/popups/PopupHelper.h"
#include "framework/popups/PopupRootSetter.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace Testing {

// What a popup went through, kept outside it.
struct PopupRecord {
    int show = 0;
    int close = 0;
    int closed = 0;
    std::vector<std::string> events;

    void Shown() { events.push_back("OnShow"); }
    void Closing() { events.push_back("OnClose"); }
    void Gone() { events.push_back("OnClosed"); }
};

class RecordingPopup : public LFramework::PopupBehaviour {
public:
    explicit RecordingPopup(PopupRecord& record) : record_(record) {}

protected:
    void HandleShow() override { ++record_.show; }
    void HandleClose() override { ++record_.close; }
    void HandleClosed() override { ++record_.closed; }

private:
    PopupRecord& record_;
};

using SetUpPopup = std::function<void(Engine::GameObject&)>;

class PopupTestWorld : public UiTestWorld {
protected:
    static constexpr Engine::Vector2 kPanelSize{600, 400};

    PopupTestWorld() {
        Engine::Canvas* canvas = MakeCanvas("Popups");
        popupRoot = MakeRect("PopupRoot", canvas->transform(), {0, 0});
        popupRoot->StretchToParent();
        popupRoot->gameObject().AddComponent<LFramework::PopupRootSetter>();
    }

    // A panel object: `setUp` adds its parts (transitions, children), then T is added
    // with `args`, as a template would build it.
    template <class T, class... Args>
    static T* BuildPanel(const std::string& name, const SetUpPopup& setUp, Args&&... args) {
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(name);
        go->SetLayer(Engine::kUILayer);
        static_cast<Engine::RectTransform&>(go->transform()).SetSizeDelta(kPanelSize);
        go->AddComponent<Engine::Image>();
        if (setUp) setUp(*go);
        return go->AddComponent<T>(std::forward<Args>(args)...);
    }

    static Engine::Template RecordingTemplate(PopupRecord& record, SetUpPopup setUp = {}) {
        return {
            "RecordingPopup", [&record, setUp] {
                return &BuildPanel<RecordingPopup>("RecordingPopup", setUp, record)->gameObject();
            }};
    }

    // A recording popup made through the helper, its events written to the record.
    static RecordingPopup* Open(PopupRecord& record, SetUpPopup setUp = {}) {
        RecordingPopup* popup =
            LFramework::PopupHelper::Create<RecordingPopup>(RecordingTemplate(record, setUp));
        popup->OnShow.Add({&record, &PopupRecord::Shown});
        popup->OnClose.Add({&record, &PopupRecord::Closing});
        popup->OnClosed.Add({&record, &PopupRecord::Gone});
        return popup;
    }

    void PressBack() { input.PressKey(Engine::KeyCode::Escape); }

    Engine::RectTransform* popupRoot = nullptr;
};

}  // namespace Testing
