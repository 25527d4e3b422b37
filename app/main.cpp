/*
 * Parses the command line and hands the options to Run, whose result becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/lib/CommandLine.h"
#include "app/lib/Run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Game::App::ParseResult parsed = Game::App::ParseCommandLine(args);
    // Checked before help: a bad command line prints usage to stderr and exits with 2.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "glamoria: %s\n\n%s", parsed.error.c_str(),
                     Game::App::UsageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(Game::App::UsageText().c_str(), stdout);
        return 0;
    }
    return Game::App::Run(parsed.options);
}
