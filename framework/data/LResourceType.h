#pragma once
// The player's resources. Free stands for "costs nothing" and has no amount of its own.
#include <string>

namespace LFramework {

enum class LResourceType { Free = 0, Coin = 1, Gem = 2, Live = 3 };

// The member's name ("Coin"), or its number for a value that names no member.
std::string ResourceTypeName(LResourceType type);

}  // namespace LFramework
