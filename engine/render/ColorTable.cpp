/*
 * Picks palette entries from a texture by turning a colour number into a row and a grey level into
 * a column, both kept inside the table.
 */
#include "engine/render/ColorTable.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int ColorTableRow(const Texture& table, float colorID) {
    const int h = table.Height();
    double fromTop = std::floor(static_cast<double>(colorID) * h);
    if (!(fromTop >= 0)) fromTop = 0;  // also catches NaN
    // In a table 4 rows high, 0.5 gives 2 from the top, stored row 1; 1.0 gives 4, clamped to 3,
    // stored row 0.
    const int rowFromTop = static_cast<int>(std::clamp(fromTop, 0.0, static_cast<double>(h - 1)));
    return h - 1 - rowFromTop;
}

int ColorTableColumn(const Texture& table, std::uint32_t grey) {
    // Adding 127 rounds to the nearest column: at width 4, grey 127 gives 508 / 255 = 1 and grey
    // 128 gives 511 / 255 = 2.
    return static_cast<int>((std::min<std::uint32_t>(grey, 255) * (table.Width() - 1) + 127) / 255);
}

void FillColorTablePalette(const Texture& table, float colorID, std::array<Pixel32, 256>& palette) {
    const Pixel32* row = table.Row(ColorTableRow(table, colorID));
    for (std::uint32_t g = 0; g < 256; ++g) palette[g] = row[ColorTableColumn(table, g)];
}

}  // namespace Engine
