#pragma once
// The content tool's commands. Every command that edits content loads the whole
// content, refuses to go on while any of it cannot be read, changes the loaded objects
// and writes back the changed files atomically, printing each change.
#include <iosfwd>
#include <string>
#include <vector>

namespace Tools::Content {

// Runs `glamoria-content [--assets DIR] [--art DIR] COMMAND ARGS...`; returns the exit
// code: 0 done, 1 the content (or a file) has problems, 2 a wrong command line.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string UsageText();

}  // namespace Tools::Content
