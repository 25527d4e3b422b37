// Game dialogs sound as they open (their first frame) and as they start closing.
#include <gmock/gmock.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "framework/audio/LAudioManager.h"
#include "framework/popups/PopupTransitionScale.h"
#include "game/popups/BasePopup.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/framework/popups/PopupTestWorld.h"

using LFramework::LAudioManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Builds a panel with a scale transition, a recorder and the sound component, then compares the
// recording audio backend's list of played names at each stage. The fixture fills the audio bank
// before a dialog exists, and the template links the sound component to its popup by hand. Time
// moves only through the stepping calls, so each check belongs to a known moment.
class BasePopupTest : public Testing::PopupTestWorld {
protected:
    BasePopupTest() {
        // One group for each of the two names the dialog plays, and an empty second list because
        // no music is needed.
        audio().Install({{Testing::Group(std::string(LAudioManager::popup_show), 1, 1),
                          Testing::Group(std::string(LAudioManager::popup_hide), 1, 1)},
                         {}});
    }
    Engine::AudioSystem& audio() { return world().Service<Engine::AudioSystem>(); }
    Engine::RecordingAudioBackend& recorder() { return *audio().Recorder(); }

    Engine::Ref<LFramework::PopupBehaviour> OpenDialog() {
        const Engine::Template dialog{
            "Dialog", [this] {
                auto* popup = BuildPanel<Testing::RecordingPopup>(
                    "Dialog",
                    [](Engine::GameObject& go) {
                        go.AddComponent<LFramework::PopupTransitionScale>();
                    },
                    record);
                auto* sounds = popup->gameObject().AddComponent<Game::BasePopup>();
                sounds->popupBehaviour = popup;
                return &popup->gameObject();
            }};
        return LFramework::PopupHelper::Create(dialog);
    }

    Testing::PopupRecord record;
};

TEST_F(BasePopupTest, ShowSoundOnTheFirstFrameHideSoundWhenTheClosingStarts) {
    Engine::Ref<LFramework::PopupBehaviour> dialog = OpenDialog();
    EXPECT_THAT(recorder().SoundsPlayed(), IsEmpty());
    // The list was still empty right after creation, so the show sound comes from this frame and
    // not from building the dialog.
    StepFrames(1);
    EXPECT_THAT(recorder().SoundsPlayed(), ElementsAre("popup_show"));
    StepSeconds(0.5f);
    dialog->Close();
    // Checked with no frame stepped after Close, so the hide sound must play inside that call.
    EXPECT_THAT(recorder().SoundsPlayed(), ElementsAre("popup_show", "popup_hide"));
    StepSeconds(0.5f);
    // The same two names after another half second show that finishing the close adds no third
    // sound.
    EXPECT_THAT(recorder().SoundsPlayed(), ElementsAre("popup_show", "popup_hide"));
}

}  // namespace
