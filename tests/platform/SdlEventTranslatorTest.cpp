/*
 * Sends hand-built SDL events through the translator and checks what reaches the world, the input
 * state and the window requests. Pause and quit changes are checked straight after Send. Pointer,
 * touch, key and wheel input is read only after StepFrames has run a frame, so a check placed
 * before the step would see the old state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class SdlEventTranslatorTest : public Testing::TestWorld {
protected:
    SdlEventTranslatorTest() {
        // Every notification is appended, so comparing notes with {true, false} also catches a
        // repeated or missing one.
        world().applicationPaused.Subscribe([this](bool paused) { notes.push_back(paused); });
        world().applicationQuitting.Subscribe([this] { ++quits; });
        // A square window of 500 points on a display of two pixels a point.
        translator.SetLetterbox(Letterbox::Fit(1000, 1000, 500, 500));
    }
    void Send(const SDL_Event& e) { translator.Translate(e, world(), requests); }

    SdlEventTranslator translator;
    SdlEventTranslator::WindowRequests requests;
    std::vector<bool> notes;
    int quits = 0;
};

TEST_F(SdlEventTranslatorTest, WindowGoingAwayPausesAndComingBackResumes) {
    const struct {
        Uint8 away, back;
    } cases[] = {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                 {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
    for (const auto& c : cases) {
        // Both cases share one fixture, so the notes of the first must not count towards the
        // second.
        notes.clear();
        Send(WindowEvent(c.away));
        EXPECT_TRUE(world().ApplicationPaused());
        EXPECT_TRUE(translator.Invisible());
        Send(WindowEvent(c.back));
        EXPECT_EQ(notes, (std::vector<bool>{true, false}));
    }
}

TEST_F(SdlEventTranslatorTest, FocusLossPausesOnlyAfterTheWindowHadFocus) {
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // a window that never had focus
    EXPECT_TRUE(notes.empty());
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(world().ApplicationPaused());
    // Losing focus pauses the game, but the window still counts as visible.
    EXPECT_FALSE(translator.Invisible());
    // Minimised and out of focus: back only when both are over.
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    // Restoring ends only one of the two reasons to pause; focus is still missing.
    EXPECT_TRUE(world().ApplicationPaused());
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // The two overlapping reasons give one pause and one resume between them.
    EXPECT_EQ(notes, (std::vector<bool>{true, false}));
}

TEST_F(SdlEventTranslatorTest, CloseButtonAndTerminationQuitOnce) {
    Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The world has already been asked to quit by the close button, so this second request must
    // not notify again.
    Send(quit);
    EXPECT_TRUE(world().QuitRequested());
    EXPECT_EQ(quits, 1);
}

TEST_F(SdlEventTranslatorTest, MouseAndFingersLandInThePictureWithYUp) {
    // A 500 x 500 point window at two pixels a point: the picture is 563 x 1000 pixels,
    // 218 pixels in from the left.
    ASSERT_EQ(translator.letterbox().width, 563);
    // (1000 - 563) / 2 is 218.5, and the half pixel is dropped.
    ASSERT_EQ(translator.letterbox().x, 218);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 250;  // the window's centre, in points
    down.button.y = 100;
    Send(down);
    SDL_Event madeUp = down;  // SDL's own mouse copy of a touch
    madeUp.button.which = SDL_TOUCH_MOUSEID;
    // Sent after the real press and at another place: if it were translated, the pointer would end
    // at 0 - 218 = -218 instead of 282.
    madeUp.button.x = 0;
    Send(madeUp);
    StepFrames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    // Points become pixels before the letterbox offset comes off: 250 * 2 - 218 = 282. For y, 100
    // * 2 = 200 from the top is 800 from the bottom.
    EXPECT_NEAR(Input::PointerPosition().x, 500 - 218, 1e-3f);
    EXPECT_NEAR(Input::PointerPosition().y, 1000 - 200, 1e-3f);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // A large id on purpose: the game must see the first finger as 0, whatever number SDL gives
    // it.
    finger.tfinger.fingerId = 987654321;
    finger.tfinger.x = 0.5f;
    // SDL gives finger positions as fractions of the window: 0.75 * 1000 = 750 pixels from the
    // top, so 250 from the bottom.
    finger.tfinger.y = 0.75f;
    Send(finger);
    StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 250, 1e-3f);
}

TEST_F(SdlEventTranslatorTest, KeysBecomeEngineKeysAndF11IsTheWindows) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Send(key);
    SDL_Event repeat = key;
    repeat.key.repeat = 1;
    // The repeat carries a different key from the first press, so letting it through would show up
    // as A going down.
    repeat.key.keysym.sym = SDLK_a;
    Send(repeat);
    SDL_Event f11 = key;
    f11.key.keysym.sym = SDLK_F11;
    Send(f11);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F11));
    EXPECT_TRUE(requests.toggleFullscreen);
}

TEST_F(SdlEventTranslatorTest, WheelPinchesLikeTheMouseEmulationExpects) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    // A flipped wheel reports the opposite sign, so 2 has to arrive as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, -2);
}

}  // namespace
