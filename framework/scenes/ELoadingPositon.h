#pragma once
// Where the scene cover's background sits.
namespace LFramework {

enum class ELoadingPositon : int { Top = 0, Center = 1 };

}  // namespace LFramework
