#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/render/Png.h"
#include "tests/platform/ChildProcess.h"
#include "tests/platform/VirtualDisplay.h"
#include "tests/platform/XwdImage.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kFrameSeconds = "0.0166666675";
constexpr int kFrames = 20;

// In the sanitizer build, the windowed process is checked for memory errors but not for
// leaks: SDL 2.26's X11 and D-Bus libraries keep allocations for the life of the process
// (it cannot shut D-Bus down), some inside libraries already unloaded at exit, which the
// leak checker cannot tell apart from ours. Our own code's leaks are caught by the
// in-process tests and the headless runs, which keep leak checking.
std::string WithoutLeakChecks() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=") + (options && *options ? std::string(options) + ":" : "") +
           "detect_leaks=0";
}

// The real window on a virtual X display: the frame it presents, read back from the X
// server, is the frame a headless run renders at the same point.
TEST(WindowUnderXvfb, PresentedFrameReachesTheWindowAndCloseQuitsCleanly) {
    if (Testing::VirtualDisplay::FindXvfb().empty() || Testing::ChildProcess::Find("xwd").empty()) {
        GTEST_SKIP() << "Xvfb or xwd is not installed, so no window can be opened and read back "
                        "here; scripts/setup installs them (packages xvfb and x11-apps)";
    }
    const Testing::TempFolder folder;
    const auto in = [&](const char* name) { return (folder.Path() / name).string(); };

    // The same start, the same fixed step, the same number of frames.
    Testing::ChildProcess headless({GLAMORIA_APP_BINARY, "--headless", "--dt", kFrameSeconds,
                                    "--frames", std::to_string(kFrames), "--screenshot",
                                    in("headless.png"), "--data-dir", in("headless-data")},
                                   {}, in("headless.log"));
    ASSERT_EQ(headless.Wait(120s), 0);

    // In the window: the frames, then the application pauses, so the frame stays up, and
    // the script's screenshot tells that it is there.
    std::ofstream(in("hold.jsonl"))
        << "{\"action\":\"wait\",\"frames\":" << kFrames << "}\n"
        << "{\"action\":\"pause\"}\n"
        << "{\"action\":\"screenshot\",\"file\":\"" << in("window.png") << "\"}\n"
        << "{\"action\":\"wait\",\"seconds\":600}\n";
    Testing::VirtualDisplay display(800, 1100);
    Testing::ChildProcess window(
        {GLAMORIA_APP_BINARY, "--window", "540x960", "--dt", kFrameSeconds, "--script",
         in("hold.jsonl"), "--data-dir", in("window-data")},
        {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy", WithoutLeakChecks()},
        in("window.log"));
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!std::filesystem::exists(in("window.png")) && window.Running() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(window.Running()) << "the windowed run ended early; see " << in("window.log");
    ASSERT_TRUE(std::filesystem::exists(in("window.png"))) << "no frame within two minutes";
    std::this_thread::sleep_for(300ms);  // the X server has drawn what it was sent

    Testing::ChildProcess capture({"xwd", "-display", display.Name(), "-name", "Glamoria",
                                   "-silent", "-out", in("window.xwd")},
                                  {}, in("xwd.log"));
    ASSERT_EQ(capture.Wait(30s), 0) << "xwd could not read the window";
    const Testing::XwdImage seen = Testing::XwdImage::Load(in("window.xwd"));
    ASSERT_EQ(seen.error, "");
    const Engine::PngDecodeResult expected = Engine::LoadPng(in("headless.png"));
    ASSERT_NE(expected.texture, nullptr) << expected.error;
    const Engine::Texture& frame = *expected.texture;
    ASSERT_EQ(seen.width, frame.Width());
    ASSERT_EQ(seen.height, frame.Height());

    int differing = 0, largest = 0;
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            // The texture keeps its bottom row first; its pixels are opaque.
            const Engine::Pixel32 want = frame.GetPixel32(x, frame.Height() - 1 - y);
            const std::uint8_t* got = seen.At(x, y);
            const int d = std::max({std::abs(got[0] - int(Engine::PixelR(want))),
                                    std::abs(got[1] - int(Engine::PixelG(want))),
                                    std::abs(got[2] - int(Engine::PixelB(want)))});
            largest = std::max(largest, d);
            differing += d > 1 ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels differ by up to " << largest;

    // The close request quits the game, which then ends the process cleanly.
    window.Signal(SIGTERM);
    EXPECT_EQ(window.Wait(60s), 0) << "see " << in("window.log");
}

}  // namespace
