// glamoria-content: the authoring commands over the game's JSON content (see UsageText).
#include <iostream>
#include <string>
#include <vector>

#include "tools/content/Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Tools::Content::RunCommand(args, std::cout, std::cerr);
}
