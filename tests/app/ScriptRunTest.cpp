/*
 * Plays short scripts through the real frame loop on a headless platform and checks what the
 * objects in the world noticed. Play parses the text, gives the script to a runner and steps
 * frames until the script, a quit, an error or the frame budget ends the run. Small components in
 * the scene read the pointer input this makes, turn it into a world position through the main
 * camera and look for colliders there. The tests then compare the tap log, the handle's position,
 * a written picture or the loop's result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/lib/FrameLoop.h"
#include "app/lib/Script.h"
#include "app/lib/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using namespace Game::App;

namespace {

// Far away when there is no camera to look through.
Vector2 PointerWorld() {
    const Camera* camera = Camera::Main();
    // A million units out is beyond the colliders built here, so without a camera a press finds
    // nothing instead of hitting something near the origin.
    if (!camera) return {1e6f, 1e6f};
    const Vector3 p = camera->ScreenToWorldPoint({Input::PointerPosition(), 0});
    return {p.x, p.y};
}

// Writes down the object under each tap (pressed and released on the same collider).
class TapLog : public Component {
public:
    std::vector<std::string> taps;
    std::vector<bool> pausedNotes;

protected:
    void Update() override {
        // The press is handled before the release, so both may fall in one frame. An empty name
        // means no collider, and the check for it keeps a press and release over nothing from
        // counting as a match.
        if (Input::GetPointerDown()) pressed_ = Under();
        if (Input::GetPointerUp()) {
            const std::string released = Under();
            if (!released.empty() && released == pressed_) taps.push_back(released);
        }
    }
    void OnApplicationPause(bool paused) override { pausedNotes.push_back(paused); }

private:
    static std::string Under() {
        // A ray with no direction asks what lies at that very point.
        const RaycastHit2D hit = Physics2D::Raycast(PointerWorld(), {0, 0});
        return hit ? hit.collider->gameObject().Name() : std::string();
    }
    std::string pressed_;
};

// Follows the finger that pressed on it, keeping where it was grabbed.
class DragTarget : public Component {
protected:
    void Update() override {
        const Vector2 finger = PointerWorld();
        if (Input::GetPointerDown()) {
            grabbed_ = GetComponent<BoxCollider2D>()->OverlapPoint(finger);
            // Keeps the grabbed point under the finger: a press at (0.2, -3) on a handle centred
            // at (0, -3) gives (-0.2, 0). It is stored after a miss too, but grabbed_ decides
            // whether it is used.
            grabOffset_ = Vector2(transform().Position()) - finger;
        }
        if (grabbed_ && Input::GetPointer()) transform().SetPosition({finger + grabOffset_, 0});
        if (Input::GetPointerUp()) grabbed_ = false;
    }

private:
    bool grabbed_ = false;
    Vector2 grabOffset_{0, 0};
};

class ScriptRunTest : public Testing::TestWorld {
protected:
    ScriptRunTest() : platform_(540, 960, 1.0f / 60.0f) {
        platform_.Attach(world());
        auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->SetMain(true);
        camera->SetOrthographicSize(5);  // 96 pixels a world unit on 540 x 960
        camera->transform().SetPosition({0, 0, -10});
        for (const auto& [name, x] : {std::pair{"left", -2.0f}, std::pair{"right", 2.0f}}) {
            auto* box = GameObject::Create(name);
            box->transform().SetPosition({x, 0, 0});
            // The boxes cover x from -2.75 to -1.25 and from 1.25 to 2.75, and y from -0.75 to
            // 0.75, which leaves the middle free.
            box->AddComponent<BoxCollider2D>()->SetSize({1.5f, 1.5f});
        }
        handle_ = GameObject::Create("handle");
        handle_->transform().SetPosition({0, -3, 0});
        handle_->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        handle_->AddComponent<DragTarget>();
        log_ = GameObject::Create("log")->AddComponent<TapLog>();
    }

    // A budget of -1 sets no limit, so the script decides when the run ends. The runner lives for
    // this call alone, so each Play starts at the first step.
    FrameLoopResult Play(const std::string& text, int frames = -1) {
        ScriptParseResult parsed = ParseScript(text, "test.jsonl");
        EXPECT_EQ(parsed.error, "");
        ScriptRunner runner(std::move(parsed.script));
        return RunFrameLoop(platform_, world(), &runner, {frames, true});
    }

    HeadlessPlatform platform_;
    GameObject* handle_ = nullptr;
    TapLog* log_ = nullptr;
};

TEST_F(ScriptRunTest, TapsHitTheColliderUnderThemInEitherUnits) {
    // World (-2, 0) is pixel (78, 480), which is canvas (156, 960).
    Play(R"({"action":"tap","at":[156,960]})"
         "\n"
         R"({"action":"tap","at":[2,0.5],"units":"world"})"
         "\n"
         R"({"action":"tap","at":[540,1700]})");
    // The second tap, at y 0.5, is inside the right box, which reaches 0.75. The third is at pixel
    // (270, 850), so x 0 in the world and about 3.85 units from the middle, clear of the
    // colliders, and adds nothing.
    EXPECT_EQ(log_->taps, (std::vector<std::string>{"left", "right"}));
}

TEST_F(ScriptRunTest, DragMovesTheGestureTargetByTheDragDistance) {
    const FrameLoopResult r =
        Play(R"({"action":"drag","from":[0.2,-3],"to":[3.2,1],"seconds":0.5,"units":"world"})");
    // The press is 0.2 to the right of the handle's centre and that gap is kept: the finger ends
    // at (3.2, 1), the handle at (3, 1).
    const Vector3 at = handle_->transform().Position();
    EXPECT_NEAR(at.x, 3.0f, 1e-3f);
    EXPECT_NEAR(at.y, 1.0f, 1e-3f);
    // A press frame, 30 moves over the half second, and the release frame.
    EXPECT_EQ(r.framesStepped, 32);
}

TEST_F(ScriptRunTest, PausedApplicationStepsNoFramesWhileTheScriptWaits) {
    const FrameLoopResult r = Play(R"({"action":"wait","frames":3})"
                                   "\n"
                                   R"({"action":"pause"})"
                                   "\n"
                                   R"({"action":"wait","seconds":0.5})"
                                   "\n"
                                   R"({"action":"resume"})"
                                   "\n"
                                   R"({"action":"wait","frames":2})");
    // Three frames before the pause and two after it. The half second between them would add 30 if
    // the paused world were stepped, yet the script's wait must still run out, or resume would not
    // be reached.
    EXPECT_EQ(r.framesStepped, 5);
    EXPECT_EQ(log_->pausedNotes, (std::vector<bool>{true, false}));
}

TEST_F(ScriptRunTest, QuitEndsTheRunAndTheWorldHearsIt) {
    int quitting = 0;
    world().applicationQuitting.Subscribe([&] { ++quitting; });
    const FrameLoopResult r = Play(R"({"action":"wait","frames":2})"
                                   "\n"
                                   R"({"action":"quit"})"
                                   "\n"
                                   R"({"action":"wait","frames":100})");
    EXPECT_EQ(r.framesStepped, 2);
    // Counted rather than flagged, so a second notice would show. The 100 frame wait after quit is
    // not begun, which keeps the frame count at 2.
    EXPECT_EQ(quitting, 1);
    EXPECT_TRUE(world().QuitRequested());
}

TEST_F(ScriptRunTest, ScreenshotWritesTheFrameAsAPng) {
    Testing::TempFolder folder;
    // The test does not make the "shots" folder, so writing the screenshot has to.
    const std::string file = (folder.Path() / "shots" / "first.png").string();
    Play(R"({"action":"screenshot","file":")" + file + "\"}");
    const PngDecodeResult png = LoadPng(file);
    // An assert, because the lines below use the texture.
    ASSERT_NE(png.texture, nullptr) << png.error;
    EXPECT_EQ(png.texture->Width(), 540);
    EXPECT_EQ(png.texture->Height(), 960);
    const Color sky = Camera::Main()->BackgroundColor();
    // The fixture puts no renderer in the scene, so this pixel is bare background. The margin is
    // one step of an 8-bit channel.
    const Color seen = png.texture->GetPixel(10, 10);
    EXPECT_NEAR(seen.r, sky.r, 1.0f / 255);
    EXPECT_NEAR(seen.b, sky.b, 1.0f / 255);
}

TEST_F(ScriptRunTest, StepsThatCannotBeCarriedOutStopTheRunWithTheirLine) {
    // With its object inactive the camera no longer serves as the main one, so a world position
    // cannot be turned into a pointer position. The wait comes first to show that the error
    // carries the line of the failing step, 2.
    Camera::Main()->gameObject().SetActive(false);
    const FrameLoopResult r = Play(R"({"action":"wait","frames":1})"
                                   "\n"
                                   R"({"action":"tap","at":[0,0],"units":"world"})");
    EXPECT_EQ(r.scriptError, "test.jsonl:2: world units need a main camera, and there is none");
    EXPECT_TRUE(log_->taps.empty());
}

TEST_F(ScriptRunTest, AFrameBudgetEndsTheRunBeforeTheScript) {
    // The budget runs out with 90 frames of the wait left, and that does not count as a script
    // error.
    const FrameLoopResult r = Play(R"({"action":"wait","frames":100})", 10);
    EXPECT_EQ(r.framesStepped, 10);
    EXPECT_EQ(r.scriptError, "");
}

}  // namespace
