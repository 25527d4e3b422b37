/*
 * Turns colour pictures into Lch values. Read looks up the solid table at the identifiers of the
 * catalog's polishes and probes the gradient table over its whole range, both through RowColour,
 * which also tells filled rows from empty ones. AverageColour does the like for an ordinary
 * picture. A missing table throws, whereas a missing picture just gives no colour.
 */
#include "tools/content/Swatches.h"

#include <optional>
#include <stdexcept>

#include "engine/render/ColorTable.h"
#include "engine/render/SpriteLibrary.h"

namespace Tools::Content {

namespace {

Engine::TexturePtr Table(const std::string& picture) {
    const Engine::SpritePtr sprite = Engine::SpriteLibrary::Find(picture);
    if (!sprite) throw std::runtime_error("the bake has no colour table \"" + picture + "\"");
    return sprite->texture();
}

// The colour of a table row, averaged across it (a gradient ramp's middle colour).
std::optional<Engine::Color> RowColour(const Engine::Texture& table, float colorID) {
    const int row = Engine::ColorTableRow(table, colorID);
    Engine::Color sum{0, 0, 0, 0};
    for (int x = 0; x < table.Width(); ++x) {
        const Engine::Color c = table.GetPixel(x, row);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
    }
    const float n = static_cast<float>(table.Width());
    // The mean alpha tells whether the row is filled: with 100 opaque texels out of 256 and the
    // others clear it is 0.39, and the row counts as empty.
    if (sum.a / n < 0.5f) return std::nullopt;
    return Engine::Color{sum.r / n, sum.g / n, sum.b / n, 1};
}

}  // namespace

Swatches Swatches::Read(const Game::DataFactorySO2& catalog, const Game::SpriteFactorySO& sprites) {
    Swatches swatches;
    const Engine::TexturePtr solid = Table(sprites.SolidColorPicture());
    for (const Game::PaintHomeItemSO& paint : catalog.ListPaint()) {
        const auto colour = RowColour(*solid, paint.ColorID());
        // A polish whose row is empty still gets an entry, with a default Lch, so that the list
        // matches the catalog index for index.
        swatches.glossy.push_back(
            {Game::EPaintType::Glossy, paint.ColorID(), colour ? ToLch(*colour) : Lch{}});
    }
    // Identifiers a hundredth apart pick distinct bands (a band is 5 of 512 rows).
    const Engine::TexturePtr gradient = Table(sprites.GradientColorPicture());
    for (int hundredths = 0; hundredths < 100; ++hundredths) {
        // Dividing a counter, rather than adding 0.01 repeatedly, keeps rounding errors from
        // building up. Empty bands are skipped, so a swatch's index need not be its hundredth.
        const float colorID = static_cast<float>(hundredths) / 100.0f;
        if (const auto colour = RowColour(*gradient, colorID)) {
            swatches.gradient.push_back({Game::EPaintType::Gradient, colorID, ToLch(*colour)});
        }
    }
    return swatches;
}

std::optional<Lch> AverageColour(const std::string& picture) {
    const Engine::SpritePtr sprite = Engine::SpriteLibrary::Find(picture);
    if (!sprite) return std::nullopt;
    const Engine::Texture& texture = *sprite->texture();
    const Engine::Rect rect = sprite->TextureRect();
    Engine::Color sum{0, 0, 0, 0};
    int count = 0;
    // Stays inside the sprite's own rectangle of the texture and samples every second texel each
    // way, about a quarter of them.
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.YMax()); y += 2) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.XMax()); x += 2) {
            const Engine::Color c = texture.GetPixel(x, y);
            if (c.a < 0.5f) continue;
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            ++count;
        }
    }
    // A picture with no opaque texel among the samples gives none as well, which also avoids a
    // division by zero.
    if (count == 0) return std::nullopt;
    const float n = static_cast<float>(count);
    return ToLch({sum.r / n, sum.g / n, sum.b / n, 1});
}

}  // namespace Tools::Content
