#pragma once
// Colour tables of the nail materials. A table is 256 x 512 texels, laid out in bands of
// five rows from the top: band k fills rows 5k .. 5k+4 counted from the top. A material's
// "_ColorID" c in 0..1 picks the row floor(c * 512) from the top (clamped), so band k is
// picked by every c in [5k / 512, (5k + 5) / 512). Solid tables hold one colour per band;
// gradient tables hold a left-to-right ramp per band, whose column the grey value of the
// polish picture picks.
//
// Free of the rest of the engine: the baker, the content tool and the game's shaders all
// agree on this one layout.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::ColorTable {

inline constexpr int kWidth = 256;
inline constexpr int kHeight = 512;
inline constexpr int kBandRows = 5;
// Bands that start inside the image; the last one (102) keeps only its top two rows.
inline constexpr int kBandCount = (kHeight + kBandRows - 1) / kBandRows;

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// One colour stop of a band: `at` is the column position in 0..1.
struct Stop {
    float at = 0;
    Rgba color;
};

// One band of the table: a single stop is a solid colour, several stops a ramp.
struct Band {
    std::vector<Stop> stops;
};

// Straight-alpha RGBA texels, row 0 at the top.
struct Image {
    int width = kWidth;
    int height = kHeight;
    std::vector<uint8_t> rgba;
    Rgba At(int x, int row) const;
};

// Fills band k with bands[k] for every k below both the band count and bands.size(); the
// rest of the table stays transparent black, as the image is created.
Image MakeColor(const std::vector<Band>& bands);

// The row from the top that colour identifier c picks.
int RowOfColorID(float colorID);
// The band that colour identifier c picks.
int BandOfColorID(float colorID);
// The colour identifier at the middle of band k.
float ColorIDOfBand(int band);

// "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument on anything else.
Rgba ParseHex(const std::string& text);

}  // namespace Engine::ColorTable
