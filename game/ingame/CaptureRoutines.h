#pragma once
// Stages the photographs of a finished design for the ingame driver: the screen controls
// slide away, each nail of the set in use is photographed in turn with a white flash and
// the camera sound while the set jumps to a close-up of that nail (the flash covers the
// jump), and then the whole set is framed and the capture package writes one picture.
// The level's capture ends by closing the loading cover and handing over to the driver's
// completion; the free design's capture brings the controls back, or runs its follow-up.
//
// It reads the set, the flash, the celebration effect and the capture package from the
// driver it is set on, and lives on the driver's object: the driver starts the routines
// and owns them.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ingame/seams/CaptureRoutinesSeam.h"

namespace Game {

class IngameManager;
class TotalNail;

class CaptureRoutines : public CaptureRoutinesSeam {
public:
    // The final frame of the set: scale, and its place for a hand and for a foot.
    static constexpr float kFrameScale = 2.5f;
    static constexpr Engine::Vector3 kHandFramePosition{0, 2, 0};
    static constexpr Engine::Vector3 kFootFramePosition{0, 2.45f, 0};
    // The controls' slide-away before the first photograph of a level.
    static constexpr float kHideControlsSeconds = 1;
    // A photograph: the flash, then the jump to the next close-up.
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr float kPoseSeconds = 0.5f;
    // The level's set settles in its final frame before the picture.
    static constexpr float kFrameSettleSeconds = 0.3f;
    // The celebration shows this long before the cover closes.
    static constexpr float kCelebrateSeconds = 2;
    // The free design's picture is asked for this long before the controls come back.
    static constexpr float kPictureSeconds = 0.2f;
    // The free design's follow-up waits this long after that.
    static constexpr float kFollowUpSeconds = 1;

    // Set in the scene.
    Engine::Ref<IngameManager> driver;

    Engine::Routine IECaptureFrame() override;
    Engine::Routine IEMoveAndCapture(std::function<void()> action) override;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    Engine::Routine IEPhotographNails();
    TotalNail* Set() const;
    void Flash() const;
    void ShowCelebration() const;
    void PutIntoFinalFrame() const;
    void RequestPicture() const;
};

}  // namespace Game
