#pragma once
// Reads what `xwd` writes: a window's pixels as the X server holds them (32-bit TrueColor
// or DirectColor ZPixmap, the kind a 24-bit display gives).
#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

struct XwdImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // top row first, three bytes a pixel
    std::string error;              // empty when the file was read

    static XwdImage Load(const std::string& file);
    const std::uint8_t* At(int x, int y) const {
        return &rgb[(static_cast<size_t>(y) * width + x) * 3];
    }
};

}  // namespace Testing
