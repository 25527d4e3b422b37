#pragma once
// The framework's start-up on the current engine world, run once before its first
// scene loads: the event bus starts emptying itself at every finished scene load,
// and the lifecycle hub LGameMaster is made.
namespace LFramework {

void RuntimeInitializeOnLoad();

}  // namespace LFramework
