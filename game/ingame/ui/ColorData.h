#pragma once
// One cell of the pattern-colour strip: a polish whose colour tints the pattern.
namespace Game {

struct ColorData {
    int id = 0;  // polish item id
    float colorID = 0;
    bool selected = false;
    bool rightItem = false;  // the level's target pattern colour
    int realIndex = 0;
};

}  // namespace Game
