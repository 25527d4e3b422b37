#include "app/lib/Run.h"

#include <cstdio>
#include <memory>

#include "app/lib/Session.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlWindowPlatform.h"

namespace Game::App {

namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

std::unique_ptr<Engine::Platform> MakePlatform(const Options& options) {
    if (options.headless) {
        return std::make_unique<Engine::HeadlessPlatform>(
            options.windowWidth, options.windowHeight, options.dt.value_or(kHeadlessFrameSeconds),
            options.dpi);
    }
    std::string error;
    auto window = Engine::SdlWindowPlatform::Open(
        {options.windowWidth, options.windowHeight, options.dt}, error);
    if (!window) {
        std::fprintf(stderr,
                     "glamoria: cannot open a window (%s).\n"
                     "Run it from a desktop session, under a virtual display (xvfb-run glamoria),\n"
                     "or without a window: glamoria --headless\n",
                     error.c_str());
    }
    return window;
}

}  // namespace

int Run(const Options& options) {
    int exitCode = 0;
    std::unique_ptr<Session> session = Session::Start(options, MakePlatform, exitCode);
    if (!session) return exitCode;
    while (session->loop().Step()) {
    }
    return session->Finish();
}

}  // namespace Game::App
