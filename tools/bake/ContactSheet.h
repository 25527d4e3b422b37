#pragma once
// Review pages of a bake: every sprite of the index, scaled into a cell and labelled with
// its name, one family (the first part of the name) after the other; then the pictures
// put together as the game's materials draw them ("looks"), and every puppet posed in its
// clips ("puppets"). Cells alternate a light and a dark ground so a picture can be judged
// on both.
#include <filesystem>

namespace Tools::Bake {

struct ContactSheetOptions {
    std::filesystem::path contentDir;  // the folder holding sprites.json
    std::filesystem::path outDir;
    std::filesystem::path fontFile;
    int columns = 6;
    int rows = 5;
    int cellSize = 300;
};

// Returns the number of pages written ("<family>-<n>.png"). Throws std::runtime_error
// when the index, a texture or the font cannot be read.
int RenderContactSheets(const ContactSheetOptions& options);

}  // namespace Tools::Bake
