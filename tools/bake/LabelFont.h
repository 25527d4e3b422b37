#pragma once
// Draws one line of text into a picture with FreeType (the contact sheets' labels).
#include <filesystem>
#include <memory>
#include <string>

#include "tools/bake/Image.h"

namespace Tools::Bake {

class LabelFont {
public:
    // Throws std::runtime_error when FreeType cannot open the font.
    explicit LabelFont(const std::filesystem::path& file);
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    int Measure(const std::string& text, int pixelSize);
    // Draws `text` with its baseline at y, starting at x, in an opaque colour.
    void Draw(Image& target, const std::string& text, int x, int y, int pixelSize, uint32_t rgb);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tools::Bake
