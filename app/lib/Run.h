#pragma once
#include "app/lib/CommandLine.h"

namespace Game::App {

// Runs the engine with the given options; returns the process exit code.
int Run(const Options& options);

}  // namespace Game::App
