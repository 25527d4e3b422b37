#pragma once
// The loading scene's driver. One frame after it starts it runs IERunLoading: the
// loading character appears and idles, the bar fills in steps while the ad facade
// starts, the stored progress is prepared (CalculateData) and the home scene loads in
// the background; then, after an app-open ad has had its chance, the screen is covered
// and the loading and start scenes are unloaded, leaving the home scene running.
#include "engine/anim/PuppetAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Game {

class Loading : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::Image> loadingBar;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::PuppetAnimation> anim;
    Engine::Ref<Engine::Transform> rotationTrans;
    // Testing aids: own every catalog item; count the whole tutorial as done.
    bool unlockAll = false;
    bool passTutorial = false;

    void RunLoading();
    // Prepares the stored progress; runs at every start.
    void CalculateData();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine IEStartNextFrame();
    Engine::Routine IERunLoading();
    // The consent screen, then the age question, each once per installation.
    Engine::Routine IEAskFirstStartQuestions();
    // Opens the dialog of that template and waits until it has closed.
    Engine::Routine IEAsk(std::string_view templateName);
    // Covers the screen, then unloads the loading and start scenes.
    void Leave();

    Engine::Tween spin;
};

}  // namespace Game
