/*
 * Poses a puppet at one moment of a clip and paints it into a square picture. Bones are first
 * resolved to world transforms, then each visible slot gets its sprite and a transform from texels
 * to world units. Only then is the extent of the pose known, and it sets the scale and centring
 * for painting. World space has y pointing up, the picture has it pointing down.
 */
#include "tools/bake/PuppetPose.h"

#include "tools/bake/CairoImage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Tools::Bake {

using nlohmann::json;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
    // The right-hand transform acts first, so parent * local carries a bone's points into its
    // parent's space.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // Scales, then rotates, then moves. With position (5, 0), 90 degrees and scale 2, the point
    // (1, 0) goes to (2, 0), then (0, 2), then (5, 2).
    static Affine Local(double x, double y, double degrees, double sx, double sy) {
        const double r = degrees * kPi / 180, cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    void Apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
};

// Null means the clip does not animate this channel, and callers then keep the setup value. The
// result points into `clip`, which must outlive it.
const json* ClipPart(const json& clip, const char* group, const std::string& name,
                     const char* channel) {
    if (clip.is_null() || !clip.contains(group) || !clip[group].contains(name)) return nullptr;
    const json& part = clip[group][name];
    return part.contains(channel) ? &part[channel] : nullptr;
}

// The last key in the list whose time has come wins, so keys must be in time order. Before the
// first key the fallback holds, and a null key gives an empty name, which hides the slot.
std::string StepAttachment(const json& keys, double time, const std::string& fallback) {
    std::string value = fallback;
    for (const auto& key : keys)
        if (key.at(0).get<double>() <= time)
            value = key.at(1).is_null() ? "" : key.at(1).get<std::string>();
    return value;
}

struct Placed {
    const SpriteRecord* sprite;
    Affine transform;  // sprite texels -> world units
    double alpha;
};

}  // namespace

// Expects keys as [time, value] in rising time and holds the end values outside their range.
// Between keys it is linear: [0, 10] and [2, 30] give 15 at time 0.5.
double SampleChannel(const json& keys, double time, double fallback) {
    if (!keys.is_array() || keys.empty()) return fallback;
    if (time <= keys.front().at(0).get<double>()) return keys.front().at(1).get<double>();
    for (size_t i = 1; i < keys.size(); ++i) {
        const double t1 = keys[i].at(0).get<double>();
        if (time <= t1) {
            const double t0 = keys[i - 1].at(0).get<double>();
            const double v0 = keys[i - 1].at(1).get<double>(), v1 = keys[i].at(1).get<double>();
            return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().at(1).get<double>();
}

Image RenderPuppetPose(const json& puppet, const PoseRequest& request, const SpriteIndex& index,
                       const std::map<std::string, Image>& textures, int size) {
    // An empty clip name leaves this null, so no channel is found and the puppet stands in its
    // setup pose. An unknown clip or skin name throws from at().
    const json clip = request.clip.empty() ? json() : puppet.at("clips").at(request.clip);
    const json& skin = puppet.at("skins").at(request.skin);

    std::map<std::string, Affine> world;
    for (const auto& bone : puppet.at("bones")) {
        const std::string name = bone.at("name").get<std::string>();
        // Clip values are relative to the setup pose: a rotation of 30 with a key of 15 gives 45,
        // and a scale of 2 with a key of 1.5 gives 3. The fallbacks 0 and 1 leave the setup
        // unchanged when the key list is empty.
        auto channel = [&](const char* key, double setup, bool multiply) {
            const json* keys = ClipPart(clip, "bones", name, key);
            if (!keys) return setup;
            const double v = SampleChannel(*keys, request.time, multiply ? 1.0 : 0.0);
            return multiply ? setup * v : setup + v;
        };
        const Affine local = Affine::Local(channel("x", bone.value("x", 0.0), false),
                                           channel("y", bone.value("y", 0.0), false),
                                           channel("rotation", bone.value("rotation", 0.0), false),
                                           channel("scaleX", bone.value("scaleX", 1.0), true),
                                           channel("scaleY", bone.value("scaleY", 1.0), true));
        const std::string parent = bone.value("parent", std::string());
        // Bones are resolved in a single pass, so a parent's world transform must exist before its
        // children need it.
        if (!parent.empty() && !world.contains(parent))
            throw std::runtime_error("bone '" + name + "' comes before its parent '" + parent +
                                     "'");
        world[name] = parent.empty() ? local : world[parent] * local;
    }

    std::vector<Placed> placed;
    for (const auto& slot : puppet.at("slots")) {
        const std::string name = slot.at("name").get<std::string>();
        const json* steps = ClipPart(clip, "slots", name, "attachment");
        const std::string attachment =
            steps ? StepAttachment(*steps, request.time, slot.at("attachment").get<std::string>())
                  : slot.at("attachment").get<std::string>();
        const json* alphaKeys = ClipPart(clip, "slots", name, "alpha");
        const double alpha = slot.value("alpha", 1.0) *
                             (alphaKeys ? SampleChannel(*alphaKeys, request.time, 1.0) : 1.0);
        // Hidden slots are dropped before the skin lookup, so they neither need an attachment
        // there nor widen the framing.
        if (attachment.empty() || alpha <= 0) continue;
        if (!skin.contains(attachment))
            throw std::runtime_error("slot '" + name + "': no attachment '" + attachment +
                                     "' in the skin");
        const auto it = index.sprites.find(skin[attachment].get<std::string>());
        if (it == index.sprites.end())
            throw std::runtime_error("slot '" + name + "': sprite '" + skin[attachment].dump() +
                                     "' is not baked");
        const SpriteRecord& s = it->second;
        const auto offset = slot.value("offset", std::array<double, 2>{0, 0});
        // Texels to sprite-local units: pivot at the origin, y up.
        const Affine texels{1 / s.pixelsPerUnit,
                            0,
                            0,
                            -1 / s.pixelsPerUnit,
                            -s.pivot[0] * s.rect.w / s.pixelsPerUnit,
                            (1 - s.pivot[1]) * s.rect.h / s.pixelsPerUnit};
        const std::string bone = slot.at("bone").get<std::string>();
        if (!world.contains(bone))
            throw std::runtime_error("slot '" + name + "': no bone '" + bone + "'");
        // Read from the right: texels to sprite units, then the slot's offset, then the bone. For
        // a 200 by 100 sprite at 100 pixels per unit with a centred pivot, texel (0, 0) starts at
        // (-1, 0.5).
        placed.push_back(
            {&s, world[bone] * Affine::Local(offset[0], offset[1], 0, 1, 1) * texels, alpha});
    }

    // The bounds start inside out so the first corner sets them. All four corners are needed,
    // since a rotated sprite can have its extreme at any of them.
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Placed& p : placed)
        for (auto [u, v] : {std::pair{0, 0},
                            {p.sprite->rect.w, 0},
                            {0, p.sprite->rect.h},
                            {p.sprite->rect.w, p.sprite->rect.h}}) {
            double x, y;
            p.transform.Apply(u, v, x, y);
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    CairoSurface target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    if (!placed.empty()) {
        cairo_t* cr = cairo_create(target.get());
        const double margin = size * 0.06;
        // The tighter direction decides. At size 300 the margin is 18 and 264 pixels remain, so a
        // pose 2 units wide and 4 high gets 66 pixels per unit. The small minimum avoids dividing
        // by a zero extent.
        const double scale = std::min((size - 2 * margin) / std::max(1e-6, maxX - minX),
                                      (size - 2 * margin) / std::max(1e-6, maxY - minY));
        // Puts the middle of the bounds at the middle of the picture; the negative scale turns y
        // up into y down.
        const Affine screen{scale,
                            0,
                            0,
                            -scale,
                            size / 2.0 - scale * (minX + maxX) / 2,
                            size / 2.0 + scale * (minY + maxY) / 2};
        // Painting follows slot order, so later slots cover earlier ones.
        for (const Placed& p : placed) {
            auto surface = ToCairo(textures.at(p.sprite->texture), p.sprite->rect);
            const Affine m = screen * p.transform;
            cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
            cairo_save(cr);
            cairo_set_matrix(cr, &matrix);
            // Cairo ties a source to the matrix in force when it is set, so the matrix has to be
            // set first.
            cairo_set_source_surface(cr, surface.get(), 0, 0);
            cairo_paint_with_alpha(cr, p.alpha);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
    }
    return FromCairo(target.get());
}

}  // namespace Tools::Bake
