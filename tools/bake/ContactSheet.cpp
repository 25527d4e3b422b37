/*
 * Lays out the pictures of a finished bake as labelled grids on PNG pages. RenderContactSheets
 * loads the index and all its textures, then passes three kinds of cells to Sheets::Write: sprites
 * by family, recipe previews and puppet poses. Cells point at images they do not own, so the
 * texture map, the previews and the poses have to stay alive until their pages are written.
 */
#include "tools/bake/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

#include "tools/bake/Files.h"
#include "tools/bake/LabelFont.h"
#include "tools/bake/PuppetPose.h"
#include "tools/bake/RecipePreview.h"
#include "tools/bake/SpriteIndex.h"

namespace Tools::Bake {

namespace fs = std::filesystem;

namespace {

// Colours are 0xRRGGBB; Fill splits them and sets full alpha.
constexpr uint32_t kPageColor = 0xfbf6fb;
constexpr uint32_t kLightGround[2] = {0xf3ecf6, 0xe6dcee};
constexpr uint32_t kDarkGround[2] = {0x3b3350, 0x463d5e};
constexpr int kLabelHeight = 34;
constexpr int kTitleHeight = 70;

// Does not clip, so the rectangle has to lie inside the image.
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
void DrawScaled(Image& page, const Image& src, const PixelRect& from, int ox, int oy,
                double scale) {
    // A very small scale still leaves one texel to draw.
    const int w = std::max(1, static_cast<int>(from.w * scale));
    const int h = std::max(1, static_cast<int>(from.h * scale));
    for (int ty = 0; ty < h; ++ty) {
        const int sy0 = from.y + static_cast<int>(ty / scale);
        // At scale 0.5, target row 3 averages source rows 6 and 7. At scale 2 it covers row 1
        // alone, because the range is forced to hold at least one row.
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
            // Clear areas leave the checker ground untouched.
            if (n == 0 || acc[3] <= 0) continue;
            const double alpha = acc[3] / n;
            uint8_t* d = page.Pixel(ox + tx, oy + ty);
            // The sums are already multiplied by alpha, so the source is added as it is and the
            // page shows through by the rest. One opaque white and one clear texel give 127.5 plus
            // half of the page colour. Page alpha stays at the 255 set by Fill.
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uint8_t>(std::lround(acc[k] / n + d[k] * (1 - alpha)));
        }
    }
}

std::string Family(const std::string& name) {
    // "ui/button" gives "ui". Without a slash, find returns npos and the whole name is the family.
    return name.substr(0, name.find('/'));
}

struct Cell {
    std::string label;
    const Image* image;
    PixelRect rect;
};

struct Sheets {
    const ContactSheetOptions& options;
    LabelFont& font;
    int written = 0;

    void Write(const std::string& family, const std::vector<Cell>& cells) {
        const int cell = options.cellSize, perPage = options.columns * options.rows;
        // Rounds up: 50 cells at 24 a page make (50 + 23) / 24 = 3 pages. The last holds 2 cells,
        // and its height shrinks to the rows it needs.
        const int pageCount = static_cast<int>((cells.size() + perPage - 1) / perPage);
        for (int p = 0; p < pageCount; ++p) {
            const int first = p * perPage;
            const int count = std::min<int>(perPage, static_cast<int>(cells.size()) - first);
            const int rows = (count + options.columns - 1) / options.columns;
            Image page(options.columns * cell, kTitleHeight + rows * (cell + kLabelHeight));
            Fill(page, {0, 0, page.Width(), page.Height()}, kPageColor);
            font.Draw(page,
                      family + "  " + std::to_string(p + 1) + "/" + std::to_string(pageCount) +
                          "  (" + std::to_string(cells.size()) + " pictures)",
                      20, 48, 34, 0x6b4f8a);
            for (int i = 0; i < count; ++i) DrawCell(page, cells[first + i], i);
            page.WritePng(options.outDir / (family + "-" + std::to_string(p + 1) + ".png"));
            ++written;
        }
    }

    void DrawCell(Image& page, const Cell& c, int i) {
        const int cell = options.cellSize;
        const int col = i % options.columns, row = i / options.columns;
        const PixelRect box{col * cell, kTitleHeight + row * (cell + kLabelHeight), cell, cell};
        Ground(page, {box.x + 4, box.y + 4, box.w - 8, box.h - 8},
               (col + row) % 2 ? kDarkGround : kLightGround);
        const double room = cell - 24;
        // Fits the picture into the cell with 12 texels free at each side and enlarges it at most
        // twice. In a cell of 200 the room is 176, so a 352x88 picture gets scale 0.5 and is drawn
        // as 176x44.
        const double scale = std::min({room / c.rect.w, room / c.rect.h, 2.0});
        const int w = static_cast<int>(c.rect.w * scale), h = static_cast<int>(c.rect.h * scale);
        DrawScaled(page, *c.image, c.rect, box.x + (cell - w) / 2, box.y + (cell - h) / 2, scale);
        // The label shrinks until it fits or reaches size 11. One that is still too wide starts 4
        // texels into the cell and runs past its right edge.
        int size = 20;
        while (size > 11 && font.Measure(c.label, size) > cell - 8) --size;
        const int width = font.Measure(c.label, size);
        font.Draw(page, c.label, box.x + std::max(4, (cell - width) / 2), box.y + cell + 24, size,
                  0x4a3d5c);
    }
};

// Each puppet in its setup pose for every skin, then every clip of the first skin at a
// quarter, a half and three quarters of its length.
std::vector<std::pair<std::string, Image>> PuppetPoses(const fs::path& contentDir,
                                                       const SpriteIndex& index,
                                                       const std::map<std::string, Image>& textures,
                                                       int size) {
    std::vector<std::pair<std::string, Image>> poses;
    const fs::path folder = contentDir / "puppets";
    // A bake without puppets has no such folder and gives no poses.
    if (!fs::exists(folder)) return poses;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
    // Directory order is unspecified; sorting keeps the pages the same between runs.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto text = ReadFile(file);
        if (!text) throw std::runtime_error(file.string() + ": cannot read");
        const auto puppet = nlohmann::json::parse(*text);
        const std::string name = file.stem().string();
        try {
            std::string firstSkin;
            for (const auto& [skin, parts] : puppet.at("skins").items()) {
                // Items of a json object come in key order, so this is the alphabetically first
                // skin and not the first one written in the file.
                if (firstSkin.empty()) firstSkin = skin;
                poses.emplace_back(name + " " + skin,
                                   RenderPuppetPose(puppet, {skin, "", 0}, index, textures, size));
            }
            for (const auto& [clip, data] : puppet.at("clips").items()) {
                const double duration = data.at("duration").get<double>();
                // A clip of 2 seconds is shown at 0.5, 1 and 1.5 seconds.
                for (double f : {0.25, 0.5, 0.75}) {
                    char label[160];
                    // snprintf cuts a long label to the buffer, so long names lose their end and,
                    // with it, the time.
                    std::snprintf(label, sizeof label, "%s %s %.2fs", name.c_str(), clip.c_str(),
                                  duration * f);
                    poses.emplace_back(
                        label, RenderPuppetPose(puppet, {firstSkin, clip, duration * f}, index,
                                                textures, size));
                }
            }
        } catch (const std::exception& e) {
            throw std::runtime_error(file.string() + ": " + e.what());
        }
    }
    return poses;
}

}  // namespace

int RenderContactSheets(const ContactSheetOptions& options) {
    const SpriteIndex index = ReadSpriteIndex(options.contentDir / "sprites.json");
    LabelFont font(options.fontFile);
    // Filled completely before cells take addresses from it. A std::map does not move its
    // elements, so those pointers stay valid.
    std::map<std::string, Image> textures;
    for (const auto& [file, t] : index.textures) {
        auto image = Image::ReadPng(options.contentDir / file);
        if (!image) throw std::runtime_error(file + ": cannot read the baked texture");
        textures[file] = std::move(*image);
    }
    fs::create_directories(options.outDir);
    Sheets sheets{options, font};

    std::map<std::string, std::vector<Cell>> families;
    for (const auto& [name, sprite] : index.sprites)
        families[Family(name)].push_back({name, &textures.at(sprite.texture), sprite.rect});
    for (const auto& [family, cells] : families) sheets.Write(family, cells);

    const auto looks = RecipePreviews(index, textures);
    std::vector<Cell> lookCells;
    // The loop variables are references into `looks`; binding copies instead would leave the cells
    // with dangling pointers.
    for (const auto& [label, image] : looks)
        lookCells.push_back({label, &image, {0, 0, image.Width(), image.Height()}});
    if (!lookCells.empty()) sheets.Write("looks", lookCells);

    // Poses are requested at twice the cell size, which leaves DrawScaled detail to average when
    // it shrinks them.
    const auto poses = PuppetPoses(options.contentDir, index, textures, options.cellSize * 2);
    std::vector<Cell> poseCells;
    for (const auto& [label, image] : poses)
        poseCells.push_back({label, &image, {0, 0, image.Width(), image.Height()}});
    if (!poseCells.empty()) sheets.Write("puppets", poseCells);
    return sheets.written;
}

}  // namespace Tools::Bake
