#pragma once
// The desktop demo: a pastel sky of bubbles to pop (each pop plays the next of the
// game's sounds) and a nail to drag, pinch and twist, over the "default" music. It shows
// a person at a desktop that rendering, input, physics queries and sound work, and it is
// what the window test photographs.
#include <string>
#include <vector>

namespace Game::App {

// Builds the demo in the current world's active scene. sounds: the groups its pops go through.
void BuildDesktopDemo(std::vector<std::string> sounds);

}  // namespace Game::App
