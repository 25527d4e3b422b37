#pragma once
// The authoring command that turns a list of polish colours into a colour table: a
// 256 x 512 picture whose colour k fills the five rows of band k, counted from the top
// (the layout the nail shaders read, engine/render/ColorTableLayout.h). The rest of the table
// stays transparent black, as it is created.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Game {

class ColorCreator {
public:
    std::vector<Engine::Color> cls;
    // The table is written as "<fileName>.png" into the working directory.
    std::string fileName;

    // The table of `cls`.
    Engine::TexturePtr MakeTable() const;
    // Writes the table; the problem (logged too), empty on success. A file name that
    // is not a plain name (a folder part, "." or "..") is refused.
    std::string MakeColor() const;
};

}  // namespace Game
