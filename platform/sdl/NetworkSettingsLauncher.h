#pragma once
// Opens the desktop's network settings: the first of a fixed list of settings programs
// (GNOME's, KDE's, NetworkManager's own editor) found on the program search path is
// started with its fixed arguments, straight through fork and exec (no shell, nothing
// from outside in the command), and left to run on its own.
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct SettingsProgram {
    std::string path;  // the program file found on the search path
    std::vector<std::string> arguments;
};

// The settings program to start, searched in `searchPath` (a PATH-style list of
// folders); none when no known one is there.
std::optional<SettingsProgram> FindNetworkSettingsProgram(const std::string& searchPath);

// Starts the program detached from the game (it outlives the game and leaves no child to
// reap); false when it could not be started.
bool StartDetached(const SettingsProgram& program);

// Both, with the process's PATH; false when there is no program or it did not start.
bool OpenDesktopNetworkSettings();

}  // namespace Engine
