/*
 * Puts baked sprites together into labelled preview pictures: filled bottles with caps, painted
 * nails, and hands and feet wearing them. RecipePreviews holds the fixed list of combinations and
 * asks Bottle, Nail and Dressed for each one. These fetch sprites by name through Pictures and
 * stack them with Over, from the bottom layer up; Dressed then uses cairo to place finished nails
 * at the anchors of a hand or foot. A builder returns nothing when a sprite it requires is not in
 * the index, and Add leaves that preview out.
 */
#include "tools/bake/RecipePreview.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/ColorTableLayout.h"
#include "tools/bake/CairoImage.h"

namespace Tools::Bake {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Holds references only, so the index and the textures must outlive it. Get returns a cropped
// copy, while Record points into the index itself.
class Pictures {
public:
    Pictures(const SpriteIndex& index, const std::map<std::string, Image>& textures)
        : index_(index), textures_(textures) {}

    // The sprite's texels, or nothing when it is not baked.
    std::optional<Image> Get(const std::string& name) const {
        const auto it = index_.sprites.find(name);
        if (it == index_.sprites.end()) return std::nullopt;
        // at() throws std::out_of_range if the index names a texture that the map does not hold;
        // only a missing sprite gives nullopt.
        return textures_.at(it->second.texture).Crop(it->second.rect);
    }
    const SpriteRecord* Record(const std::string& name) const {
        const auto it = index_.sprites.find(name);
        return it == index_.sprites.end() ? nullptr : &it->second;
    }

private:
    const SpriteIndex& index_;
    const std::map<std::string, Image>& textures_;
};

// Bilinear-free nearest sampling at a position in 0..1 of the picture.
const uint8_t* At(const Image& image, double u, double v) {
    // A position of exactly 1 would fall one texel past the end, so it is clamped to the last one.
    // The picture must have at least one texel, or the clamp range would be inverted.
    const int x = std::clamp(static_cast<int>(u * image.Width()), 0, image.Width() - 1);
    const int y = std::clamp(static_cast<int>(v * image.Height()), 0, image.Height() - 1);
    return image.Pixel(x, y);
}

// `layer` (stretched over the target, or tiled `repeat` times) over `target`, tinted by a
// table row when one is given, clipped by `mask` when one is given.
void Over(Image& target, const Image& layer, const Image* table, int row, const Image* mask,
          double repeatX = 1, double repeatY = 1) {
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            // Samples at texel centres: in a target 4 wide, x = 0 gives u = 0.125. The fmod below
            // wraps repeats, so u = 0.625 repeated twice reads 0.25.
            const double u = (x + 0.5) / target.Width(), v = (y + 0.5) / target.Height();
            const uint8_t* s = At(layer, std::fmod(u * repeatX, 1.0), std::fmod(v * repeatY, 1.0));
            double a = s[3] / 255.0;
            uint8_t rgb[3] = {s[0], s[1], s[2]};
            if (table) {
                // The average of red, green and blue picks the table column, so the layer's
                // brightness selects the shade. Pixel does no bounds check: the table must be at
                // least 256 wide and contain `row`.
                const uint8_t* t = table->Pixel(std::clamp((s[0] + s[1] + s[2]) / 3, 0, 255), row);
                rgb[0] = t[0], rgb[1] = t[1], rgb[2] = t[2];
                a *= t[3] / 255.0;
            }
            // The mask is read at the unrepeated u and v, so it spans the target once even when
            // the layer is tiled.
            if (mask) a *= At(*mask, u, v)[3] / 255.0;
            // Besides saving work, this keeps oa above 0 for the division below.
            if (a <= 0) continue;
            uint8_t* d = target.Pixel(x, y);
            // Straight-alpha "over": colours are weighted by alpha and divided by the resulting
            // alpha. For example, 200 at a = 0.5 over 100 at da = 0.5 gives oa = 0.75 and a colour
            // of 125 / 0.75, rounded to 167.
            const double da = d[3] / 255.0, oa = a + da * (1 - a);
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uint8_t>(std::lround((rgb[k] * a + d[k] * da * (1 - a)) / oa));
            d[3] = static_cast<uint8_t>(std::lround(oa * 255));
        }
}

struct Polish {
    const char* texture;  // finished-polish picture
    const char* table;
    int band;
};

struct NailLook {
    const char* mask;
    Polish polish;
    // When null, patternBand is ignored; otherwise the band is looked up in "polish/solidColor",
    // whichever table the polish uses.
    const char* pattern = nullptr;  // optional
    int patternBand = 0;
};

// Over expects a table row, not a band number, so bands pass through here first.
int Row(int band) {
    return Engine::ColorTable::RowOfColorID(Engine::ColorTable::ColorIDOfBand(band));
}

// The mask sets the size of the result. Shape, polish, pattern and shadow are clipped by it, while
// the shine goes on top unclipped. `toe` changes only the base shape.
std::optional<Image> Nail(const Pictures& p, const NailLook& look, bool toe) {
    const auto mask = p.Get(look.mask);
    const auto shape = p.Get(toe ? "toenail/shape" : "nail/shape");
    const auto polish = p.Get(look.polish.texture);
    const auto table = p.Get(look.polish.table);
    const auto solid = p.Get("polish/solidColor");
    const auto shadow = p.Get("nail/shadow");
    const auto shine = p.Get("nail/shine");
    if (!mask || !shape || !polish || !table || !solid || !shadow || !shine) return std::nullopt;
    Image nail(mask->Width(), mask->Height());
    Over(nail, *shape, nullptr, 0, &*mask);
    Over(nail, *polish, &*table, Row(look.polish.band), &*mask);
    if (look.pattern) {
        const auto pattern = p.Get(look.pattern);
        if (!pattern) return std::nullopt;
        const double aspect = static_cast<double>(mask->Height()) / mask->Width();
        // A square pattern is taken as a tile and repeated down the nail so its cells stay square:
        // on a 100 x 150 mask it repeats 1.5 times vertically. Other patterns are stretched over
        // the nail once.
        const bool tile = pattern->Width() == pattern->Height();
        Over(nail, *pattern, &*solid, Row(look.patternBand), &*mask, 1, tile ? aspect : 1);
    }
    Over(nail, *shadow, nullptr, 0, &*mask);
    Over(nail, *shine, nullptr, 0, nullptr);
    return nail;
}

std::optional<Image> Bottle(const Pictures& p, const std::string& shape, const std::string& kind,
                            const std::string& table, int band, const std::string& cap) {
    const auto mask = p.Get("polish/bottle/" + shape + "/mask");
    const auto glass = p.Get("polish/bottle/" + shape + "/glass");
    const auto fill = p.Get("polish/fill/" + kind);
    const auto colors = p.Get(table);
    const SpriteRecord* capRecord = p.Record("polish/cap/" + cap);
    const SpriteRecord* body = p.Record("polish/bottle/" + shape + "/mask");
    const auto capPixels = p.Get("polish/cap/" + cap);
    // `body` needs no test of its own, as it is the record behind `mask`.
    if (!mask || !glass || !fill || !colors || !capRecord || !capPixels) return std::nullopt;
    Image bottle(mask->Width(), mask->Height());
    Over(bottle, *fill, &*colors, Row(band), &*mask);
    Over(bottle, *glass, nullptr, 0, nullptr);
    // The cap was trimmed; its pivot still marks the canvas centre the bottle shares.
    const int cx = static_cast<int>(
        std::lround(body->pivot[0] * body->rect.w - capRecord->pivot[0] * capRecord->rect.w));
    // Pivot y is measured from the bottom and picture rows from the top, hence 1 - pivot. A
    // trimmed cap's pivot can lie outside its rectangle: with a body 300 high at pivot 0.5 and a
    // cap 80 high at -0.5, cy = 150 - 120 = 30.
    const int cy = static_cast<int>(std::lround((1 - body->pivot[1]) * body->rect.h -
                                                (1 - capRecord->pivot[1]) * capRecord->rect.h));
    Image capped = bottle;
    // A layer of the bottle's own size lets Over sample it one to one and blend the cap's soft
    // edges over the glass.
    Image capLayer(bottle.Width(), bottle.Height());
    capLayer.Blit(*capPixels, cx, cy, 0);
    Over(capped, capLayer, nullptr, 0, nullptr);
    return capped;
}

// The hand or foot with a nail at each of its anchors, drawn by cairo.
std::optional<Image> Dressed(const Pictures& p, const std::string& main,
                             const std::vector<NailLook>& looks, bool toe) {
    const SpriteRecord* record = p.Record(main);
    const auto picture = p.Get(main);
    if (!record || !picture) return std::nullopt;
    CairoSurface target = ToCairo(*picture, {0, 0, picture->Width(), picture->Height()});
    cairo_t* cr = cairo_create(target.get());
    // The pivot in picture pixels from the top left; anchor positions are offsets from it.
    const double px = record->pivot[0] * record->rect.w,
                 py = (1 - record->pivot[1]) * record->rect.h;
    const auto& sizes = record->meta.value("nailSize", nlohmann::json::object());
    for (int i = 0; i < 5; ++i) {
        const std::string key = "nail" + std::to_string(i);
        if (!record->anchors.contains(key) || !sizes.contains(key)) continue;
        // Looks are reused in turn when there are fewer than five, so three give 0, 1, 2, 0, 1.
        // The list must not be empty.
        const auto nail = Nail(p, looks[i % looks.size()], toe);
        if (!nail) continue;
        const AnchorRecord& a = record->anchors.at(key);
        const auto size = sizes[key].get<std::array<double, 2>>();
        CairoSurface surface = ToCairo(*nail, {0, 0, nail->Width(), nail->Height()});
        cairo_save(cr);
        // Cairo applies the last transform first: the nail is centred on the origin, scaled,
        // rotated, then moved to its anchor. With the pivot at x = 200 and 100 pixels per unit, an
        // anchor at 0.3 lands at 230. Both y and the angle change sign because cairo's y axis
        // points down.
        cairo_translate(cr, px + a.position[0] * record->pixelsPerUnit,
                        py - a.position[1] * record->pixelsPerUnit);
        cairo_rotate(cr, -a.rotation * kPi / 180);
        // "nailSize" is in pixels of the hand or foot: a size of 48 for a nail picture 128 wide
        // scales it by 0.375.
        cairo_scale(cr, size[0] / nail->Width(), size[1] / nail->Height());
        cairo_set_source_surface(cr, surface.get(), -nail->Width() / 2.0, -nail->Height() / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return FromCairo(target.get());
}

void Add(std::vector<std::pair<std::string, Image>>& out, std::string label,
         std::optional<Image> image) {
    if (image) out.emplace_back(std::move(label), std::move(*image));
}

}  // namespace

std::vector<std::pair<std::string, Image>> RecipePreviews(
    const SpriteIndex& index, const std::map<std::string, Image>& textures) {
    const Pictures p(index, textures);
    std::vector<std::pair<std::string, Image>> out;

    const char* shapes[] = {"round", "square", "heart", "tall"};
    const char* caps[] = {"tall-plum", "round-pink", "short-lilac", "round-mint"};
    for (int i = 0; i < 8; ++i)
        Add(out, "bottle solid band " + std::to_string(i * 3),
            Bottle(p, shapes[i % 4], "solid", "polish/solidColor", i * 3, caps[i % 4]));
    for (int i = 0; i < 4; ++i) {
        Add(out, "bottle gradient band " + std::to_string(i * 5),
            Bottle(p, shapes[i], "gradient", "polish/gradientColor", i * 5, caps[(i + 1) % 4]));
        // Glitter has its own fill picture but takes its colours from the gradient table.
        Add(out, "bottle glitter band " + std::to_string(i * 4 + 2),
            Bottle(p, shapes[(i + 2) % 4], "glitter", "polish/gradientColor", i * 4 + 2,
                   caps[(i + 2) % 4]));
    }

    // Only the texture and table names are reused below; each look gives its own band.
    const Polish solid{"polish/texture/textureSolidDefault", "polish/solidColor", 0};
    const std::vector<NailLook> nails{
        {"nail/mask/round", {solid.texture, solid.table, 0}},
        {"nail/mask/almond", {"polish/texture/textureGradientDefault", "polish/gradientColor", 0}},
        {"nail/mask/coffin", {"polish/texture/textureGlitterDefault", "polish/gradientColor", 5}},
        {"nail/mask/squoval", {solid.texture, solid.table, 9}, "pattern/polka", 30},
        {"nail/mask/stiletto", {solid.texture, solid.table, 3}, "pattern/tip-french", 30},
        {"nail/mask/square",
         {"polish/texture/textureGradientDefault", "polish/gradientColor", 20},
         "pattern/hearts",
         30},
        {"nail/mask/round", {solid.texture, solid.table, 12}, "pattern/daisies", 30},
        {"nail/mask/almond", {solid.texture, solid.table, 6}, "pattern/half-moon", 30},
        {"nail/mask/squoval", {solid.texture, solid.table, 36}, "pattern/stars", 12},
        {"nail/mask/coffin",
         {"polish/texture/textureGlitterDefault", "polish/gradientColor", 14},
         "pattern/tip-v",
         30},
        {"nail/mask/square", {solid.texture, solid.table, 24}, "pattern/leopard", 37},
        {"nail/mask/round", {solid.texture, solid.table, 18}, "pattern/diagonal-stripes", 30},
    };
    // The offsets 10 and 8 skip "nail/mask/" and "pattern/", giving labels like "nail squoval +
    // polka". Every name in `nails` must keep these prefixes.
    for (const auto& look : nails)
        Add(out,
            std::string("nail ") + (look.mask + 10) +
                (look.pattern ? std::string(" + ") + (look.pattern + 8) : ""),
            Nail(p, look, false));

    const std::vector<NailLook> toes{
        {"toenail/mask/round", {solid.texture, solid.table, 0}},
        {"toenail/mask/round", {solid.texture, solid.table, 9}, "pattern/dots", 30},
        {"toenail/mask/squoval",
         {"polish/texture/textureGlitterDefault", "polish/gradientColor", 2}},
    };
    const char* skins[] = {"porcelain", "peach", "caramel", "cocoa"};
    for (int s = 0; s < 4; ++s) {
        std::vector<NailLook> set;
        // Each skin starts three looks further on and wraps round the twelve: the last hand wears
        // looks 9, 10, 11, 0 and 1.
        for (int i = 0; i < 5; ++i) set.push_back(nails[(s * 3 + i) % nails.size()]);
        Add(out, std::string("hand ") + skins[s],
            Dressed(p, std::string("hand/") + skins[s] + "/main", set, false));
        Add(out, std::string("foot ") + skins[s],
            Dressed(p, std::string("foot/") + skins[s] + "/main", toes, true));
    }
    return out;
}

}  // namespace Tools::Bake
