#pragma once
// The framework's start-up on the current engine world, run once before its first
// scene loads: the event bus starts emptying itself at every finished scene load,
// the lifecycle hub LGameMaster is made, and the scene cover's template is registered.
namespace LFramework {

void RuntimeInitializeOnLoad();

}  // namespace LFramework
