/*
 * Builds the colour table image from bands of colour stops and converts between colour
 * identifiers, rows and bands. MakeColor samples each band once across the width, then copies that
 * line into the band's rows. The lookups divide by the same kHeight and kBandRows that MakeColor
 * fills by, so a change to either side must be made to both. ParseHex stands apart and shares no
 * state with the rest.
 */
#include "engine/render/ColorTableLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::ColorTable {

namespace {

uint8_t Lerp(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The band's colour at column position u in 0..1.
Rgba Sample(const Band& band, float u) {
    // Stops must be in ascending order of position, since the first one at or beyond u ends the
    // search. With stops at 0.2 and 0.6, u = 0.3 gives t = 0.25; outside the stops the end colours
    // hold.
    const auto& s = band.stops;
    if (s.empty()) return {};
    if (u <= s.front().at) return s.front().color;
    for (size_t i = 1; i < s.size(); ++i) {
        if (u <= s[i].at) {
            const float span = s[i].at - s[i - 1].at;
            const float t = span > 0 ? (u - s[i - 1].at) / span : 1.0f;
            return Mix(s[i - 1].color, s[i].color, t);
        }
    }
    return s.back().color;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Rgba Image::At(int x, int row) const {
    const size_t i = (static_cast<size_t>(row) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Image MakeColor(const std::vector<Band>& bands) {
    Image image;
    image.rgba.assign(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    const int count = std::min<int>(kBandCount, static_cast<int>(bands.size()));
    std::array<Rgba, kWidth> line;
    for (int k = 0; k < count; ++k) {
        for (int x = 0; x < kWidth; ++x)
            line[x] = Sample(bands[k], (x + 0.5f) / static_cast<float>(kWidth));
        for (int row = k * kBandRows; row < std::min(kHeight, (k + 1) * kBandRows); ++row) {
            uint8_t* out = &image.rgba[static_cast<size_t>(row) * kWidth * 4];
            for (int x = 0; x < kWidth; ++x) {
                out[x * 4 + 0] = line[x].r;
                out[x * 4 + 1] = line[x].g;
                out[x * 4 + 2] = line[x].b;
                out[x * 4 + 3] = line[x].a;
            }
        }
    }
    return image;
}

int RowOfColorID(float colorID) {
    const int row = static_cast<int>(std::floor(colorID * kHeight));
    return std::clamp(row, 0, kHeight - 1);
}

int BandOfColorID(float colorID) {
    return RowOfColorID(colorID) / kBandRows;
}

// Band 102 gives 512.5 / 512, slightly above 1; RowOfColorID clamps that to row 511, which still
// divides down to band 102.
float ColorIDOfBand(int band) {
    return (static_cast<float>(band) * kBandRows + kBandRows * 0.5f) / kHeight;
}

Rgba ParseHex(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        throw std::invalid_argument("colour '" + text + "' is not #rrggbb or #rrggbbaa");
    uint8_t v[4] = {0, 0, 0, 255};
    // Each step reads the digits at i + 1 and i + 2: in "#ff8000", i = 2 reads "80" and stores 128
    // as green. Six digits leave alpha at 255.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0)
            throw std::invalid_argument("colour '" + text + "' has a non-hex digit");
        v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return {v[0], v[1], v[2], v[3]};
}

}  // namespace Engine::ColorTable
