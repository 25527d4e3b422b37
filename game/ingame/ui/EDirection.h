#pragma once
// Which way a step arrow leads: back to an earlier step or on to a later one.
namespace Game {

enum class EDirection {
    Left = -1,
    Right = 1,
};

}  // namespace Game
