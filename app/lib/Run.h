#pragma once
#include "app/lib/CommandLine.h"
#include "app/lib/Session.h"

namespace Game::App {

// Runs the engine with the given options; returns the process exit code: 0 when the run
// ended as asked, 1 when it could not start (no display, say) or its screenshot could not
// be written, 2 for a bad script or an option this build cannot honour, 3 when the bot
// did not finish its levels. Messages go to standard error.
int Run(const Options& options);

}  // namespace Game::App
