#include "tools/bake/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "tools/bake/LabelFont.h"
#include "tools/bake/SpriteIndex.h"

namespace Tools::Bake {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kPageColor = 0xfbf6fb;
constexpr uint32_t kLightGround[2] = {0xf3ecf6, 0xe6dcee};
constexpr uint32_t kDarkGround[2] = {0x3b3350, 0x463d5e};
constexpr int kLabelHeight = 34;
constexpr int kTitleHeight = 70;

void Fill(Image& image, const PixelRect& r, uint32_t rgb) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<uint8_t>(rgb >> 16);
            p[1] = static_cast<uint8_t>(rgb >> 8);
            p[2] = static_cast<uint8_t>(rgb);
            p[3] = 255;
        }
}

// A checker ground, so white and transparent parts of a picture both show.
void Ground(Image& page, const PixelRect& r, const uint32_t (&colors)[2]) {
    constexpr int kSquare = 16;
    for (int y = 0; y < r.h; y += kSquare)
        for (int x = 0; x < r.w; x += kSquare)
            Fill(page, {r.x + x, r.y + y, std::min(kSquare, r.w - x), std::min(kSquare, r.h - y)},
                 colors[((x / kSquare) + (y / kSquare)) & 1]);
}

// Draws `src` scaled by `scale` over the page with its top-left at (ox, oy): each target
// texel averages the source texels under it (premultiplied), nearest when enlarging.
void DrawScaled(Image& page, const Image& src, const PixelRect& from, int ox, int oy, double scale) {
    const int w = std::max(1, static_cast<int>(from.w * scale));
    const int h = std::max(1, static_cast<int>(from.h * scale));
    for (int ty = 0; ty < h; ++ty) {
        const int sy0 = from.y + static_cast<int>(ty / scale);
        const int sy1 = std::max(sy0 + 1, from.y + static_cast<int>((ty + 1) / scale));
        for (int tx = 0; tx < w; ++tx) {
            const int sx0 = from.x + static_cast<int>(tx / scale);
            const int sx1 = std::max(sx0 + 1, from.x + static_cast<int>((tx + 1) / scale));
            double acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = sy0; sy < std::min(sy1, from.y + from.h); ++sy)
                for (int sx = sx0; sx < std::min(sx1, from.x + from.w); ++sx, ++n) {
                    const uint8_t* p = src.Pixel(sx, sy);
                    const double a = p[3] / 255.0;
                    for (int k = 0; k < 3; ++k) acc[k] += p[k] * a;
                    acc[3] += a;
                }
            if (n == 0 || acc[3] <= 0) continue;
            const double alpha = acc[3] / n;
            uint8_t* d = page.Pixel(ox + tx, oy + ty);
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uint8_t>(std::lround(acc[k] / n + d[k] * (1 - alpha)));
        }
    }
}

std::string Family(const std::string& name) { return name.substr(0, name.find('/')); }

}  // namespace

int RenderContactSheets(const ContactSheetOptions& options) {
    const SpriteIndex index = ReadSpriteIndex(options.contentDir / "sprites.json");
    LabelFont font(options.fontFile);
    std::map<std::string, Image> textures;
    for (const auto& [file, t] : index.textures) {
        auto image = Image::ReadPng(options.contentDir / file);
        if (!image) throw std::runtime_error(file + ": cannot read the baked texture");
        textures[file] = std::move(*image);
    }
    std::map<std::string, std::vector<std::string>> families;
    for (const auto& [name, sprite] : index.sprites) families[Family(name)].push_back(name);

    fs::create_directories(options.outDir);
    const int cell = options.cellSize, perPage = options.columns * options.rows;
    int pagesWritten = 0;
    for (const auto& [family, names] : families) {
        const int pageCount = static_cast<int>((names.size() + perPage - 1) / perPage);
        for (int p = 0; p < pageCount; ++p) {
            const int first = p * perPage;
            const int count = std::min<int>(perPage, static_cast<int>(names.size()) - first);
            const int rows = (count + options.columns - 1) / options.columns;
            Image page(options.columns * cell, kTitleHeight + rows * (cell + kLabelHeight));
            Fill(page, {0, 0, page.Width(), page.Height()}, kPageColor);
            const std::string title = family + "  " + std::to_string(p + 1) + "/" +
                                      std::to_string(pageCount) + "  (" +
                                      std::to_string(names.size()) + " pictures)";
            font.Draw(page, title, 20, 48, 34, 0x6b4f8a);
            for (int i = 0; i < count; ++i) {
                const std::string& name = names[first + i];
                const SpriteRecord& sprite = index.sprites.at(name);
                const int col = i % options.columns, row = i / options.columns;
                const PixelRect box{col * cell, kTitleHeight + row * (cell + kLabelHeight), cell, cell};
                Ground(page, {box.x + 4, box.y + 4, box.w - 8, box.h - 8},
                       (col + row) % 2 ? kDarkGround : kLightGround);
                const double room = cell - 24;
                const double scale =
                    std::min({room / sprite.rect.w, room / sprite.rect.h, 2.0});
                const int w = static_cast<int>(sprite.rect.w * scale);
                const int h = static_cast<int>(sprite.rect.h * scale);
                DrawScaled(page, textures.at(sprite.texture), sprite.rect,
                           box.x + (cell - w) / 2, box.y + (cell - h) / 2, scale);
                std::string label = name;
                int size = 20;
                while (size > 11 && font.Measure(label, size) > cell - 8) --size;
                const int width = font.Measure(label, size);
                font.Draw(page, label, box.x + std::max(4, (cell - width) / 2),
                          box.y + cell + 24, size, 0x4a3d5c);
            }
            page.WritePng(options.outDir / (family + "-" + std::to_string(p + 1) + ".png"));
            ++pagesWritten;
        }
    }
    return pagesWritten;
}

}  // namespace Tools::Bake
