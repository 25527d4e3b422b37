/*
 * Builds a complete level list from one seed and replaces the one in the content. For each level a
 * plan fixes the scheme and the number of extras, the polishes are picked, and the patterns,
 * stickers and icons are laid on the nails and written out as records with target materials. Picks
 * are scored: past use counts against a candidate, a good colour match counts for it, and a little
 * noise breaks ties. The usage counts and the random state run on from level to level, so levels
 * must be generated in order. Paint lists, shown marks and gifts follow once the list is in place.
 */
#include "tools/content/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "tools/content/DataTool.h"
#include "tools/content/GiftDealer.h"
#include "tools/content/Swatches.h"
#include "tools/content/TargetMaterials.h"

namespace Tools::Content {

namespace {

using Game::EDesignType;
using Game::EPaintType;
using Game::EPatternType;

// FeatureOrder and the rows in Polishes spell out five entries by hand, so they have to change
// together with this count.
constexpr int kNails = Game::LevelInforDataSO::kNailCount;

// Accent sets nail 3 apart, Alternate nails 1 and 3, Duo nails 0 and 3. Ombre sorts five related
// shades by lightness, Pastel sorts its row by hue, and French gives all nails one polish and one
// tip pattern.
enum class Scheme { Accent, Alternate, Duo, Ombre, Pastel, French };

// What a level asks of the player.
struct Plan {
    EDesignType design = EDesignType::Nail;
    Scheme scheme = Scheme::Accent;
    // Patterns and fancy polish both count from the head of FeatureOrder, so they share nails;
    // stickers start after the patterned nails, and icons after the stickers.
    int patterns = 0;
    int stickers = 0;
    int icons = 0;
    int fancy = 0;  // nails in Gradient or Glitter polish
};

// Where a sliding pattern's motif sits in its picture, and where on the nail it belongs.
struct Motif {
    float centre = 0.5f;  // texture height (0 at the bottom) of the motif's middle
    float onNail = 0.5f;  // where on the nail (0 cuticle .. 1 tip) it should show
};

// Keeps authored numbers at two decimals, for example 0.3375 becomes 0.34.
float Round2(float value) {
    return std::round(value * 100.0f) / 100.0f;
}

float Uniform(float low, float high) {
    return Engine::Random::Range(low, high);
}

// Which nails get the special things first: the accent nail, then its partners.
std::vector<int> FeatureOrder(Scheme scheme) {
    // Each row is a permutation of the five nail indices, which Level relies on when it walks the
    // order modulo five. The first entries match the layout in Polishes: 1 and 3 carry the second
    // colour of Alternate, 3 the accent, 3 and 0 the second colour of Duo, and 0 and 4 are the
    // lightest and darkest shades of Ombre.
    switch (scheme) {
        case Scheme::Alternate:
            return {1, 3, 0, 2, 4};
        case Scheme::Ombre:
            return {0, 4, 2, 1, 3};
        case Scheme::Pastel:
            return {2, 0, 4, 1, 3};
        case Scheme::Accent:
        case Scheme::Duo:
        case Scheme::French:
            break;
    }
    return {3, 0, 1, 2, 4};
}

// Holds what must outlive a single level: the colours measured once at the start, and the usage
// counts that spread the catalog over the whole list.
class Generator {
public:
    Generator(Game::AuthoredContent& content, std::uint64_t seed)
        : content_(content), swatches_(Swatches::Read(*content.catalog, *content.sprites)) {
        // The random state belongs to the engine, not to this object. A draw made elsewhere
        // between two levels, or a new draw added in this file, shifts everything generated after
        // it for the same seed.
        Engine::Random::InitState(seed);
        for (const Game::StickerHomeItemSO& sticker : content.catalog->ListSticker()) {
            // A sticker whose picture gives no average colour gets a default Lch, so it stays in
            // the running.
            stickerColour_[sticker.ID()] = AverageColour(sticker.PreviewName()).value_or(Lch{});
        }
        for (const std::string& name : content.sprites->BackgroundNames()) {
            // Positions here must match BackgroundNames, since PickBackground returns the position
            // and Level stores it as the background's ID. That is why a missing picture still adds
            // an entry.
            backgroundColour_.push_back(AverageColour(name).value_or(Lch{}));
        }
        // PickPatternColour and PickFancy start from index 0 without testing for an empty list, so
        // both lists are checked before any level is made.
        if (swatches_.glossy.empty()) throw std::runtime_error("the catalog has no Glossy polish");
        if (swatches_.gradient.empty())
            throw std::runtime_error("the gradient table has no colour");
    }

    Game::LevelInforPtr Level(int n);

private:
    struct Nail {
        Swatch polish;
        // In pattern, sticker and icon, -1 means the nail has none.
        int pattern = -1;
        float patternScale = 0.5f;
        Swatch patternColour;
        int sticker = -1;
        int icon = -1;
        Game::StickerObjectInfor stickerPlace;
        Game::StickerObjectInfor iconPlace;
    };

    Plan PlanFor(int n) const;
    std::vector<Swatch> Polishes(Scheme scheme);
    const Swatch& PickGlossy(const std::function<float(const Swatch&)>& score,
                             std::set<int> avoid = {});
    Swatch PickFancy(EPaintType kind, const Lch& base);
    int PickPattern(bool tipsOnly);
    Swatch PickPatternColour(const Lch& polish);
    float PatternScaleFor(int pattern, float aspect);
    int PickSticker(const Lch& polish, const std::set<int>& avoid);
    Motif MotifOf(const Game::PatternHomeItemSO& pattern);
    float Aspect(EDesignType design, int nail) const;
    int Least(const std::map<int, int>& usage, int count, int previous);
    int PickBackground(const Lch& base);

    Game::AuthoredContent& content_;
    Swatches swatches_;
    std::map<int, Lch> stickerColour_;
    std::vector<Lch> backgroundColour_;
    std::map<int, Motif> motifs_;
    // Glossy, gradient, glitter and pattern colour counts are keyed by position in the swatch
    // lists, pattern counts by catalog ID. Glitter and gradient draw on the same bands but are
    // counted apart.
    std::map<int, int> glossyUse_, gradientUse_, glitterUse_, patternUse_, patternColourUse_;
    // Sticker counts are keyed by catalog ID and shared by stickers and icons, so use as one holds
    // an item back as the other.
    std::map<int, int> stickerUse_, backgroundUse_;
    // Starts at -1, which equals no mask index.
    int lastMask_ = -1;
};

Plan Generator::PlanFor(int n) const {
    Plan plan;
    // Feet come at levels 5, 9, 13 and so on.
    plan.design = n >= 5 && n % 4 == 1 ? EDesignType::ToeNail : EDesignType::Nail;
    if (n == 0) return plan;
    if (n == 1) {
        plan.scheme = Scheme::Alternate;
        return plan;
    }
    static const Scheme kSchemes[] = {Scheme::Accent, Scheme::Alternate, Scheme::Duo,
                                      Scheme::Ombre,  Scheme::Pastel,    Scheme::Accent};
    // Accent is listed twice, so it has two of the six slots. The index must stay below 6, so the
    // integer Range has to leave out its upper bound; the counts below are read the same way,
    // Range(1, 3) giving 1 or 2.
    plan.scheme = kSchemes[Engine::Random::Range(0, 6)];
    // French replaces the drawn scheme at levels 10, 17, 24 and so on. The draw above is made
    // regardless, so changing this rule alone does not remove a number from the sequence.
    if (n >= 8 && n % 7 == 3) plan.scheme = Scheme::French;
    // Level 2 has one pattern, level 3 two and level 4 one again, the level where the first
    // sticker arrives. From level 5 it is one or two, and from level 12 up to three.
    plan.patterns = n == 2 ? 1 : n == 3 ? 2 : n == 4 ? 1 : Engine::Random::Range(1, n < 12 ? 3 : 4);
    plan.stickers = n < 4 ? 0 : n < 14 ? 1 : Engine::Random::Range(1, 3);
    plan.icons = n < 6 ? 0 : n < 10 ? 1 : Engine::Random::Range(1, n < 24 ? 3 : 4);
    plan.fancy = n < 3 ? 0 : n < 7 ? 1 : Engine::Random::Range(0, 3);
    if (plan.scheme == Scheme::French) {
        // French needs its tip on every nail. Plain polish keeps the five alike, as fancy polish
        // would break up the row.
        plan.patterns = kNails;
        plan.fancy = 0;
        plan.icons = std::min(plan.icons, 2);
    }
    return plan;
}

int Generator::Least(const std::map<int, int>& usage, int count, int previous) {
    int best = 0;
    float bestKey = 1e9f;
    for (int i = 0; i < count; ++i) {
        const auto it = usage.find(i);
        // Noise stays below 0.4, under both the 0.5 charged to the previous choice and the 1
        // charged per use. With equal counts the previous index therefore loses to any other: its
        // key is at least 0.5, theirs at most 0.4. A count of zero or one gives 0.
        const float key = (it == usage.end() ? 0.0f : static_cast<float>(it->second)) +
                          (i == previous ? 0.5f : 0.0f) + Uniform(0.0f, 0.4f);
        if (key < bestKey) {
            bestKey = key;
            best = i;
        }
    }
    return best;
}

// A background the nails stand out from: another hue or another lightness.
int Generator::PickBackground(const Lch& base) {
    int best = 0;
    float bestKey = 1e9f;
    for (int i = 0; i < static_cast<int>(backgroundColour_.size()); ++i) {
        const Lch& colour = backgroundColour_[i];
        // Hue counts up to 1, reached at 90 degrees, and only 0.3 of that when the base is neutral
        // and its hue says little. With hues 45 degrees apart and lightness 0.3 apart the sum is
        // 0.5 + 0.6 = 1.1, or 0.15 + 0.6 = 0.75 for a neutral base.
        const float apart = std::min(1.0f, HueDistance(colour.hue, base.hue) / 90.0f) *
                                (IsNeutral(base) ? 0.3f : 1.0f) +
                            std::fabs(colour.lightness - base.lightness) * 2.0f;
        // One earlier use costs 0.4, as much as a lightness difference of 0.2 earns.
        const float key =
            0.4f * static_cast<float>(backgroundUse_[i]) - apart + Uniform(0.0f, 0.4f);
        if (key < bestKey) {
            bestKey = key;
            best = i;
        }
    }
    ++backgroundUse_[best];
    return best;
}

const Swatch& Generator::PickGlossy(const std::function<float(const Swatch&)>& score,
                                    std::set<int> avoid) {
    int best = -1;
    float bestKey = 1e9f;
    for (int i = 0; i < static_cast<int>(swatches_.glossy.size()); ++i) {
        if (avoid.contains(i)) continue;
        // One point of score outweighs two earlier uses. Scores only rank: a strongly negative one
        // makes a polish unlikely but does not exclude it, which is what `avoid` is for.
        const float key = static_cast<float>(glossyUse_[i]) - 2.0f * score(swatches_.glossy[i]) +
                          Uniform(0.0f, 0.5f);
        if (key < bestKey) {
            bestKey = key;
            best = i;
        }
    }
    ++glossyUse_[best];
    // The result refers into the glossy list itself. Polishes works out a swatch's index from its
    // address, so returning a copy would break that.
    return swatches_.glossy[best];
}

std::vector<Swatch> Generator::Polishes(Scheme scheme) {
    const auto pleasantBase = [](const Swatch& s) {
        // Best at lightness 0.78 and falling off on both sides; 0.58 scores 0.7.
        return 1.0f - std::fabs(s.lch.lightness - 0.78f) * 1.5f;
    };
    // Valid only for references handed out by PickGlossy, not for the copies kept in `shades` or
    // `row`.
    const auto index = [&](const Swatch& s) {
        return static_cast<int>(&s - swatches_.glossy.data());
    };
    if (scheme == Scheme::French) {
        const Swatch& nude = PickGlossy([](const Swatch& s) {
            // The gap of 4.5 points is worth nine uses, so the same few nudes come back often. If
            // no polish qualifies, the least used of the others is still picked.
            return s.lch.lightness > 0.8f && s.lch.chroma < 0.09f ? 1.5f : -3.0f;
        });
        return std::vector<Swatch>(kNails, nude);
    }
    const Swatch& base = PickGlossy(pleasantBase);
    // A partner colour the eye tells apart at once, that still sits well with the base.
    const auto companion = [&](const Swatch& s) {
        const float lighter = std::fabs(s.lch.lightness - base.lch.lightness);
        // A lightness gap is enough alone; a hue gap counts only when both colours have a real
        // hue.
        const bool distinct = lighter > 0.14f || (HueDistance(s.lch.hue, base.lch.hue) > 45.0f &&
                                                  !IsNeutral(s.lch) && !IsNeutral(base.lch));
        return distinct ? Harmony(base.lch, s.lch) + std::min(lighter, 0.3f) : -5.0f;
    };
    switch (scheme) {
        case Scheme::Accent: {
            const Swatch& accent = PickGlossy(companion, {index(base)});
            return {base, base, base, accent, base};
        }
        case Scheme::Alternate: {
            const Swatch& second = PickGlossy(companion, {index(base)});
            return {base, second, base, second, base};
        }
        case Scheme::Duo: {
            const Swatch& second = PickGlossy(companion, {index(base)});
            return {second, base, base, second, base};
        }
        case Scheme::Ombre: {
            std::vector<Swatch> shades = {base};
            std::set<int> taken = {index(base)};
            for (int i = 1; i < kNails; ++i) {
                const Swatch& shade = PickGlossy(
                    [&](const Swatch& s) {
                        // Shades must lie within 35 degrees of the base hue, or be neutral like a
                        // neutral base.
                        const bool family = HueDistance(s.lch.hue, base.lch.hue) < 35.0f ||
                                            (IsNeutral(s.lch) && IsNeutral(base.lch));
                        float nearest = 1.0f;
                        for (const Swatch& t : shades) {
                            nearest =
                                std::min(nearest, std::fabs(t.lch.lightness - s.lch.lightness));
                        }
                        // Rewards distance in lightness from the nearest shade taken so far, up to
                        // 0.1: a gap of 0.04 scores 1.2, and 0.1 or more scores 1.5. This keeps
                        // the steps visible without forcing extremes.
                        return family ? 1.0f + std::min(nearest, 0.1f) * 5.0f : -2.0f;
                    },
                    taken);
                taken.insert(index(shade));
                shades.push_back(shade);
            }
            // Sorting moves the base from the front, so the colour Level later reads as
            // polishes[0] is the lightest shade.
            std::sort(shades.begin(), shades.end(), [](const Swatch& a, const Swatch& b) {
                return a.lch.lightness > b.lch.lightness;
            });
            return shades;
        }
        case Scheme::Pastel: {
            std::vector<Swatch> row = {base};
            std::set<int> taken = {index(base)};
            for (int i = 1; i < kNails; ++i) {
                const Swatch& next = PickGlossy(
                    [&](const Swatch& s) {
                        if (s.lch.lightness < 0.78f || IsNeutral(s.lch)) return -3.0f;
                        float nearest = 180.0f;
                        for (const Swatch& t : row)
                            nearest = std::min(nearest, HueDistance(t.lch.hue, s.lch.hue));
                        // The widest gap to the hues already in the row wins: with 0 and 90 taken,
                        // 120 is 30 away and scores 0.5.
                        return nearest / 60.0f;
                    },
                    taken);
                taken.insert(index(next));
                row.push_back(next);
            }
            std::sort(row.begin(), row.end(),
                      [](const Swatch& a, const Swatch& b) { return a.lch.hue < b.lch.hue; });
            return row;
        }
        case Scheme::French:
            break;
    }
    return std::vector<Swatch>(kNails, base);
}

Swatch Generator::PickFancy(EPaintType kind, const Lch& base) {
    std::map<int, int>& usage = kind == EPaintType::Glitter ? glitterUse_ : gradientUse_;
    int best = 0;
    float bestKey = 1e9f;
    for (int i = 0; i < static_cast<int>(swatches_.gradient.size()); ++i) {
        const float key = static_cast<float>(usage[i]) -
                          2.0f * Harmony(base, swatches_.gradient[i].lch) + Uniform(0.0f, 0.5f);
        if (key < bestKey) {
            bestKey = key;
            best = i;
        }
    }
    ++usage[best];
    Swatch swatch = swatches_.gradient[best];
    // Both kinds share the gradient bands, so the copy is stamped with the kind asked for.
    swatch.kind = kind;
    return swatch;
}

int Generator::PickPattern(bool tipsOnly) {
    const auto& patterns = content_.catalog->ListPattern();
    int best = -1;
    float bestKey = 1e9f;
    for (const Game::PatternHomeItemSO& pattern : patterns) {
        const bool tip = pattern.PreviewName().find("/tip-") != std::string::npos;
        if (tipsOnly && !tip) continue;
        // The noise is smaller than one use, so a less used pattern beats a more used one and the
        // eligible patterns are dealt out evenly.
        const float key = static_cast<float>(patternUse_[pattern.ID()]) + Uniform(0.0f, 0.6f);
        if (key < bestKey) {
            bestKey = key;
            best = pattern.ID();
        }
    }
    if (best == -1) throw std::runtime_error("the catalog has no pattern to use");
    ++patternUse_[best];
    return best;
}

Swatch Generator::PickPatternColour(const Lch& polish) {
    int best = 0;
    float bestKey = 1e9f;
    for (int i = 0; i < static_cast<int>(swatches_.glossy.size()); ++i) {
        const float contrast = PatternContrast(polish, swatches_.glossy[i].lch);
        // Contrast leads here: 0.1 of it makes up for one earlier use. The counts are separate
        // from those for polish, so a colour used in patterns is not held back as a nail polish.
        const float key =
            0.3f * static_cast<float>(patternColourUse_[i]) - 3.0f * contrast + Uniform(0.0f, 0.4f);
        if (key < bestKey) {
            bestKey = key;
            best = i;
        }
    }
    ++patternColourUse_[best];
    return swatches_.glossy[best];
}

Motif Generator::MotifOf(const Game::PatternHomeItemSO& pattern) {
    // Measuring reads a quarter of the picture's pixels, so the result is kept per pattern,
    // including the default for a pattern without a picture.
    if (const auto it = motifs_.find(pattern.ID()); it != motifs_.end()) return it->second;
    Motif motif;
    if (const Engine::SpritePtr picture = pattern.Preview()) {
        const Engine::Texture& texture = *picture->texture();
        double weight = 0, moment = 0;
        float topCover = 0;
        for (int y = 0; y < texture.Height(); ++y) {
            double row = 0;
            for (int x = 0; x < texture.Width(); x += 4) row += texture.GetPixel(x, y).a;
            row /= texture.Width() / 4.0;
            weight += row;
            // Adds up each row's height weighted by its average alpha, so dividing by the weight
            // gives the motif's middle. Two equally covered rows at heights 0.2 and 0.4 give 0.3;
            // a fully transparent picture falls back to 0.5.
            moment += row * (y + 0.5) / texture.Height();
            if (y == texture.Height() - 2) topCover = static_cast<float>(row);
        }
        motif.centre = weight > 0 ? static_cast<float>(moment / weight) : 0.5f;
        // A motif that reaches the picture's top edge is a tip; one low in the picture is
        // a half moon at the cuticle; anything else is a band across the middle.
        motif.onNail = topCover > 0.5f ? 0.9f : motif.centre < 0.65f ? 0.12f : 0.55f;
    }
    motifs_[pattern.ID()] = motif;
    return motif;
}

float Generator::PatternScaleFor(int patternID, float aspect) {
    const Game::PatternHomeItemSO& pattern = *content_.catalog->FindPattern(patternID);
    if (pattern.PatternType() == EPatternType::Scale) {
        // The tiling zooms by value + 0.5, so these give 0.85, 1 and 1.15.
        static const float kZooms[] = {0.35f, 0.5f, 0.65f};
        return kZooms[Engine::Random::Range(0, 3)];
    }
    // The slider slides the picture by value / 2 of its height over a nail that shows
    // 1 / aspect of it: the motif lands at `onNail` when centre = onNail / aspect + value / 2.
    const Motif motif = MotifOf(pattern);
    // With aspect 1.5, a tip centred at 0.9 that belongs at 0.9 gives 2 * (0.9 - 0.6) = 0.6. A
    // motif the slider cannot bring into place is clamped to the nearest end.
    const float value = 2.0f * (motif.centre - motif.onNail / aspect);
    return Round2(std::clamp(value, 0.0f, 1.0f));
}

int Generator::PickSticker(const Lch& polish, const std::set<int>& avoid) {
    int best = -1;
    float bestKey = 1e9f;
    for (const Game::StickerHomeItemSO& sticker : content_.catalog->ListSticker()) {
        if (avoid.contains(sticker.ID())) continue;
        // It must show up on its polish: a clear difference in lightness, and no clash.
        const Lch& colour = stickerColour_[sticker.ID()];
        // Lightness difference earns up to 1.4, reached at 0.35; a difference of 0.2 earns 0.8.
        const float stands = std::min(0.35f, std::fabs(colour.lightness - polish.lightness)) * 4.0f;
        const float key = static_cast<float>(stickerUse_[sticker.ID()]) -
                          (Harmony(polish, colour) + stands) + Uniform(0.0f, 0.6f);
        if (key < bestKey) {
            bestKey = key;
            best = sticker.ID();
        }
    }
    if (best == -1) throw std::runtime_error("the catalog has no sticker to use");
    ++stickerUse_[best];
    return best;
}

float Generator::Aspect(EDesignType design, int nail) const {
    const std::vector<Engine::Vector2>& roots = content_.config->ShapeRootScales(design);
    // A nail without a usable root scale counts as square, which also avoids dividing by zero.
    if (nail >= static_cast<int>(roots.size()) || roots[nail].x <= 0) return 1.0f;
    return roots[nail].y / roots[nail].x;
}

namespace {
constexpr int kGiftSkins = 6;
}  // namespace

Game::LevelInforPtr Generator::Level(int n) {
    const Plan plan = PlanFor(n);
    const std::string path = "Levels/" + std::to_string(n) + "/Level";
    auto level = std::make_shared<Game::LevelInforDataSO>(path);
    const Game::SpriteFactorySO& sprites = *content_.sprites;
    const bool foot = plan.design == EDesignType::ToeNail;
    level->SetDesignType(plan.design);
    const int masks = foot ? sprites.ToeNailMaskCount() : sprites.NailMaskCount();
    // The empty usage map means only the previous mask is held back. Level 0 takes mask 0 without
    // a draw.
    lastMask_ = n == 0 ? 0 : Least({}, masks, lastMask_);
    level->SetMaskID(lastMask_);
    // The lower limit of 1 prevents a modulo by zero when there are no skins.
    level->SetSkinID(n % std::max(1, foot ? sprites.FootSkinCount() : sprites.HandSkinCount()));
    const std::vector<Swatch> polishes = Polishes(plan.scheme);
    const int background = PickBackground(polishes[0].lch);
    level->SetBGID(background);
    // The gift box wears its six skins in turn.
    level->SetGiftSkin(std::to_string(n % kGiftSkins + 1));
    // The wait grows by 30 seconds a level from level 5 and reaches the cap of 1800 at level 64.
    level->SetTotalSecondToUnlock(n < 5 ? 0 : std::min(1800, 30 * (n - 4)));

    std::vector<Nail> nails(kNails);
    for (int i = 0; i < kNails; ++i) nails[i].polish = polishes[i];
    const std::vector<int> order = FeatureOrder(plan.scheme);
    // Fancy polish has to be set before patterns and decals, because their colours are chosen
    // against the polish the nail ends up with.
    for (int k = 0; k < plan.fancy; ++k) {
        Nail& nail = nails[order[k]];
        // Kinds take turns along the nails and between levels: level 7 starts with Gradient and
        // continues with Glitter, level 8 the other way round.
        nail.polish = PickFancy((n + k) % 2 == 0 ? EPaintType::Glitter : EPaintType::Gradient,
                                polishes[0].lch);
    }
    // French draws one pattern and one colour for the whole hand; the slider position is still
    // worked out per nail, since aspects differ.
    const int frenchPattern = plan.scheme == Scheme::French ? PickPattern(true) : -1;
    const Swatch frenchColour =
        plan.scheme == Scheme::French ? PickPatternColour(polishes[0].lch) : Swatch{};
    for (int k = 0; k < plan.patterns; ++k) {
        Nail& nail = nails[order[k]];
        nail.pattern = frenchPattern != -1 ? frenchPattern : PickPattern(false);
        nail.patternColour =
            frenchPattern != -1 ? frenchColour : PickPatternColour(nail.polish.lch);
        nail.patternScale = PatternScaleFor(nail.pattern, Aspect(plan.design, order[k]));
    }
    std::set<int> decals;
    for (int k = 0; k < plan.stickers; ++k) {
        // Continues where the patterns stopped. With order 3, 0, 1, 2, 4 and two patterns, the
        // first sticker goes to nail 1; with five patterns it wraps round to nail 3.
        const int i = order[(plan.patterns + k) % kNails];
        Nail& nail = nails[i];
        nail.sticker = PickSticker(nail.polish.lch, decals);
        // Stickers and icons share this set, so no item appears twice in a level.
        decals.insert(nail.sticker);
        const float size = Round2(Uniform(0.5f, 0.6f));
        nail.stickerPlace = {
            std::round(Uniform(-15.0f, 15.0f)),
            Engine::Vector2(0, Round2(Uniform(-0.08f, 0.12f) * Aspect(plan.design, i))),
            Engine::Vector2(size, size)};
    }
    // Walks on from the last sticker and skips nails that have one, so a nail carries a sticker or
    // an icon, not both. At most two stickers leave three nails free, enough for the largest plan
    // of three icons.
    for (int k = 0, placed = 0; k < kNails && placed < plan.icons; ++k) {
        Nail& nail = nails[order[(plan.patterns + plan.stickers + k) % kNails]];
        if (nail.sticker != -1) continue;
        const int i = order[(plan.patterns + plan.stickers + k) % kNails];
        nail.icon = PickSticker(nail.polish.lch, decals);
        decals.insert(nail.icon);
        ++placed;
        // Spot heights are fractions of half the nail's height, while x is in nail widths. At
        // aspect 1.6, half is 0.8 and a spot at -0.45 lands at -0.36.
        const float half = Aspect(plan.design, i) / 2;
        static const Engine::Vector2 kSpots[] = {
            {0, 0.5f}, {0.15f, 0.45f}, {-0.15f, 0.45f}, {0, -0.45f}};
        const Engine::Vector2 spot = kSpots[Engine::Random::Range(0, 4)];
        const float size = Round2(Uniform(0.28f, 0.34f));
        nail.iconPlace = {std::round(Uniform(-20.0f, 20.0f)),
                          Engine::Vector2(spot.x, Round2(spot.y * half)),
                          Engine::Vector2(size, size)};
    }

    std::vector<Game::NailLevelInfor> records;
    for (int i = 0; i < kNails; ++i) {
        const Nail& nail = nails[i];
        Game::NailLevelInfor record;
        record.SetID(i);
        record.SetPaintType(nail.polish.kind);
        record.SetColorID(nail.polish.colorID);
        record.SetPatternID(nail.pattern);
        // Without a pattern the field repeats the polish colour.
        record.SetPatternColor(nail.pattern == -1 ? nail.polish.colorID
                                                  : nail.patternColour.colorID);
        record.SetPatternScale(nail.patternScale);
        record.SetStickerID(nail.sticker);
        record.SetIconID(nail.icon);
        record.SetStickerInfor(nail.stickerPlace);
        record.SetIconInfor(nail.iconPlace);
        const Game::PatternHomeItemSO* pattern = content_.catalog->FindPattern(nail.pattern);
        // Reads the paint and pattern values back from the record, so it must come after the
        // setters above. An empty picture name stands for no pattern.
        MakeTargetMaterials(record, path, sprites, pattern ? pattern->PreviewName() : "",
                            pattern ? pattern->PatternType() : EPatternType::Scale,
                            Aspect(plan.design, i));
        records.push_back(std::move(record));
    }
    level->SetNailLevelInfors(std::move(records));
    return level;
}

// Every file of a level: its own and its target materials.
std::set<std::string> FilesOf(const Game::LevelInforDataSO& level) {
    std::set<std::string> files = {level.ResourcePath()};
    for (const Game::NailLevelInfor& nail : level.NailLevelInfors()) {
        for (const Game::MaterialAssetPtr& material :
             {nail.NailMaterialAsset(), nail.PatternMaterialAsset()}) {
            if (material) files.insert(material->ResourcePath());
        }
    }
    return files;
}

}  // namespace

std::vector<std::string> GenerateLevels(Game::AuthoredContent& content,
                                        const GeneratorSettings& settings) {
    // Collected before the list is replaced, as the old names cannot be read from it afterwards.
    std::set<std::string> before;
    for (const Game::LevelInforPtr& level : content.levels->LevelList()) {
        before.merge(FilesOf(*level));
    }
    // One generator serves all levels so that its counts carry over. Level does not look at the
    // total, so raising it leaves the designs of the earlier levels as they were for the same seed
    // and content.
    Generator generator(content, settings.seed);
    std::vector<Game::LevelInforPtr> levels;
    for (int n = 0; n < settings.count; ++n) levels.push_back(generator.Level(n));
    content.levels->SetLevelList(std::move(levels));
    // These steps read the new list, so they must follow SetLevelList; the gifts come last, when
    // the catalog's paint lists match the levels.
    BuildPaintListsFromLevels(*content.catalog, *content.levels);
    MarkShownGlossy(*content.catalog, *content.levels);
    DealGifts(*content.levels, *content.catalog);
    for (const Game::LevelInforPtr& level : content.levels->LevelList()) {
        // Names the new levels use again drop out, leaving the files no level refers to. Going
        // from 60 levels to 50 leaves those of levels 50 to 59. Nothing is deleted here.
        for (const std::string& file : FilesOf(*level)) before.erase(file);
    }
    return {before.begin(), before.end()};
}

}  // namespace Tools::Content
