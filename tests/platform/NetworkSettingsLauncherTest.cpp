// The desktop's network settings: the known settings program found on the search path,
// in order of preference, and started on its own with its fixed arguments.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/sdl/NetworkSettingsLauncher.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::FindNetworkSettingsProgram;

class NetworkSettingsLauncherTest : public ::testing::Test {
protected:
    // An executable file `name` in `folder` (a shell script writing its arguments to
    // `said` in the test folder), or a plain file when not `executable`.
    std::string Program(const std::string& folder, const std::string& name,
                        bool executable = true) {
        const std::filesystem::path file = folder_.Path() / folder / name;
        folder_.Put(folder + "/" + name,
                    "#!/bin/sh\necho \"$@\" > '" + (folder_.Path() / "said").string() + "'\n");
        std::filesystem::permissions(file, executable ? std::filesystem::perms::owner_all
                                                      : std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_write);
        return file.string();
    }
    std::string Folder(const std::string& name) const { return (folder_.Path() / name).string(); }

    Testing::TempFolder folder_;
};

TEST_F(NetworkSettingsLauncherTest, TheFirstKnownProgramOnThePathWinsInOrderOfPreference) {
    Program("a", "nm-connection-editor");
    const std::string gnome = Program("b", "gnome-control-center");
    Program("c", "systemsettings", false);
    const auto found =
        FindNetworkSettingsProgram(Folder("a") + ":" + Folder("b") + ":" + Folder("c"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, gnome);
    EXPECT_EQ(found->arguments, std::vector<std::string>{"network"});

    const auto editor = FindNetworkSettingsProgram(Folder("c") + ":" + Folder("a"));
    ASSERT_TRUE(editor) << "a file that is not executable does not count";
    EXPECT_TRUE(editor->arguments.empty());

    EXPECT_FALSE(FindNetworkSettingsProgram(""));
    EXPECT_FALSE(FindNetworkSettingsProgram(Folder("c")));
    // A relative folder would depend on where the game was started from.
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    EXPECT_FALSE(FindNetworkSettingsProgram("b"));
    std::filesystem::current_path(started);
}

TEST_F(NetworkSettingsLauncherTest, TheProgramStartsOnItsOwnWithItsFixedArguments) {
    const std::string program = Program("bin", "gnome-control-center");
    ASSERT_TRUE(Engine::StartDetached({program, {"network", "; touch gotcha"}}));
    // The program runs on its own: wait up to 5 s for what it wrote.
    const auto said = [this] { return Testing::ReadText(folder_.Path() / "said"); };
    for (int wait = 0; wait < 100 && said().empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(said(), "network ; touch gotcha\n") << "arguments reach it as they are";
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "gotcha"));

    EXPECT_FALSE(Engine::StartDetached({Folder("bin/none"), {}}));
}

}  // namespace
