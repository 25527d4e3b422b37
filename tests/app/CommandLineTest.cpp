/*
 * Checks the command-line parser in two ways: by calling ParseCommandLine directly and by starting
 * the built program as a child process. Direct calls compare the returned options, the exact error
 * texts and the seed RandomSeed derives from the options. RunApp covers what a parser call can't
 * show: the process's exit code and what it prints.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

#include "app/lib/CommandLine.h"
#include "app/lib/Run.h"

using Game::App::ParseCommandLine;

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

// Runs the binary through the shell, so args is split into words there, and "2>&1" folds stderr
// into the same pipe; a check on output therefore holds whichever stream the text went to. The
// pipe is read to its end before pclose, which waits for the child and hands back its status.
Outcome RunApp(const std::string& args) {
    const std::string command = std::string(GLAMORIA_APP_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // pclose returns a wait status, not the exit code itself; WEXITSTATUS extracts the code, so a
    // program ending with 2 gives exitCode 2.
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

TEST(CommandLine, ParsesEveryOption) {
    const auto r = ParseCommandLine(
        {"--headless", "--data-dir", "/tmp/d",       "--seed",  "42",        "--dt",      "0.02",
         "--window",   "720x1280",   "--frames",     "10",      "--script",  "s.jsonl",   "--bot",
         "--levels",   "3",          "--screenshot", "out.png", "--offline", "--content", "c"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.seed, 42u);
    // Stops the test here if dt is absent, since the next line dereferences the optional.
    ASSERT_TRUE(r.options.dt.has_value());
    EXPECT_FLOAT_EQ(*r.options.dt, 0.02f);
    EXPECT_EQ(r.options.windowWidth, 720);
    EXPECT_EQ(r.options.windowHeight, 1280);
    EXPECT_EQ(r.options.frames, 10);
    EXPECT_EQ(r.options.scriptFile, "s.jsonl");
    EXPECT_TRUE(r.options.bot);
    EXPECT_EQ(r.options.levels, 3);
    EXPECT_EQ(r.options.screenshotFile, "out.png");
    EXPECT_TRUE(r.options.offline);
    EXPECT_EQ(r.options.contentDir, "c");
}

TEST(CommandLine, RejectsBadInput) {
    // Each case pairs arguments with the whole error text. "1e-30" is positive and finite, so only
    // the lower bound of 0.001 rejects it. The "--levels 0" case also passes --bot, so that the
    // range error is the one reported rather than "--levels needs --bot".
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames: 'ten' is not a frame count"},
        {{"--dt", "-1"}, "--dt: '-1' is not a number of seconds from 0.001 to 1"},
        {{"--dt", "inf"}, "--dt: 'inf' is not a number of seconds from 0.001 to 1"},
        {{"--dt", "1e-30"}, "--dt: '1e-30' is not a number of seconds from 0.001 to 1"},
        {{"--window", "720"}, "--window: '720' is not WIDTHxHEIGHT, each from 100 to 8192"},
        {{"--window", "100000x100000"},
         "--window: '100000x100000' is not WIDTHxHEIGHT, each from 100 to 8192"},
        {{"--seed", "1.5"}, "--seed: '1.5' is not a whole number"},
        {{"--bot", "--levels", "0"}, "--levels: '0' is not a number of levels from 1 to 10000"},
        {{"--levels", "2"}, "--levels needs --bot"},
        {{"--fly"}, "unknown option '--fly'"},
    };
    for (const auto& [args, error] : cases) EXPECT_EQ(ParseCommandLine(args).error, error);
}

TEST(CommandLine, AGivenSeedHoldsElseHeadlessRunsRepeatAndWindowsDrawAnew) {
    const auto seed = [](const std::vector<std::string>& args) {
        return Game::App::RandomSeed(ParseCommandLine(args).options);
    };
    EXPECT_EQ(seed({"--headless"}), seed({"--headless"}));
    EXPECT_EQ(seed({"--headless", "--seed", "42"}), 42u);
    EXPECT_EQ(seed({"--seed", "42"}), 42u);
    // Two windowed starts: the same offers twice in a row would be one chance in 2^64.
    EXPECT_NE(seed({}), seed({}));
}

TEST(CommandLine, BinaryRunsHeadlessFramesAndExplainsItself) {
    EXPECT_EQ(RunApp("--headless --frames 30").exitCode, 0);
    const Outcome help = RunApp("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--data-dir DIR"), std::string::npos);
    const Outcome bad = RunApp("--nonsense");
    // A rejected command line ends with 2, while --help counts as success and ends with 0.
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("unknown option '--nonsense'"), std::string::npos);
}

}  // namespace
