/*
 * Builds a colour table in memory from `cls` and saves it as a PNG. MakeColor checks the file name
 * first, then has MakeTable lay out the bands and copy them into a texture, so a refused name
 * costs no work and writes nothing.
 */
#include "game/ingame/ColorCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/ColorTableLayout.h"
#include "engine/render/Png.h"

namespace Game {

namespace {

// Clamps before scaling so the cast can't wrap: 1.2 gives 255, and 0.5 gives 127.5, which rounds
// to 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

Engine::TexturePtr ColorCreator::MakeTable() const {
    std::vector<Engine::ColorTable::Band> bands;
    bands.reserve(cls.size());
    // One stop at 0 per band, so colour k of `cls` becomes band k; reordering the list moves the
    // colours in the table.
    for (const Engine::Color& c : cls)
        bands.push_back({{{0, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}}}});
    const Engine::ColorTable::Image image = Engine::ColorTable::MakeColor(bands);

    auto table = Engine::Texture::Create(image.width, image.height, fileName);
    for (int row = 0; row < image.height; ++row) {
        for (int x = 0; x < image.width; ++x) {
            // Colours are multiplied by their alpha on the way into the texture; the bands hold
            // them unmultiplied.
            const Engine::ColorTable::Rgba t = image.At(x, row);
            // The image counts rows from the top, the texture from the bottom.
            table->SetPixel32(x, image.height - 1 - row,
                              Engine::PremultiplyBytes(t.r, t.g, t.b, t.a));
        }
    }
    return table;
}

std::string ColorCreator::MakeColor() const {
    if (!IsPlainFileName(fileName)) {
        const std::string problem = "ColorCreator: \"" + fileName + "\" is not a plain file name";
        Engine::Log::Error("{}", problem);
        return problem;
    }
    const std::string problem = Engine::SavePng(*MakeTable(), fileName + ".png");
    if (!problem.empty()) Engine::Log::Error("ColorCreator: {}", problem);
    return problem;
}

}  // namespace Game
