/*
 * Gathers the art manifests under a folder, parses each as JSON and appends its sprites, colour
 * tables and puppets to one ArtSet. LoadArt drives the work: it makes a Context for each manifest,
 * and the loaders copy that Context for each entry so that an error can name both the file and the
 * entry. The copies share one pointer to the ArtSet, so files read through Context::Read land in a
 * single input list. Context::Fail throws, which ends the whole load instead of skipping the bad
 * entry.
 */
#include "tools/bake/Manifest.h"

#include <algorithm>
#include <stdexcept>

#include "tools/art/Generators.h"
#include "tools/bake/Files.h"

namespace Tools::Bake {

namespace fs = std::filesystem;
using nlohmann::json;
using Params = std::map<std::string, std::string>;

namespace {

// Derives from runtime_error, so the handlers below for parse_error and invalid_argument let it
// pass, and a Fail or Read inside their try blocks keeps its own message.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `set` is not owned: it points at LoadArt's local ArtSet, so a Context must not outlive that
// call.
struct Context {
    fs::path root;
    fs::path file;
    std::string where;
    ArtSet* set;

    // Builds messages such as "ui/main.art.json: button: 'ppu' must be above 0". Because it never
    // returns, callers can use a value right after testing it.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ContentError(fs::relative(file, root).string() + ": " + where + ": " + what);
    }
    // A file named in the manifest, relative to the art folder.
    fs::path Beside(const std::string& name) const {
        // For a manifest in "ui", "../shared/a.svg" becomes "shared/a.svg". Folding the ".." makes
        // a file named from two folders compare equal when LoadArt removes repeated inputs.
        return (fs::relative(file.parent_path(), root) / name).lexically_normal();
    }
    std::string Read(const fs::path& relative) const {
        const fs::path path = root / relative;
        auto text = ReadFile(path);
        if (!text) Fail("cannot read '" + relative.string() + "'");
        // Recorded only after a successful read. A file used by several sprites is added each
        // time; LoadArt removes the repeats.
        set->inputs.push_back(path);
        return *text;
    }
};

// Works depth first: an included file has its own includes resolved before it is spliced in.
// Include names are looked up from the art root, not from the folder of the including file, and
// are read as written because parameters are substituted later.
std::string ResolveIncludes(const Context& ctx, std::string svg, int depth = 0) {
    static const std::string kOpen = "<!--#include \"";
    size_t at = 0;
    while ((at = svg.find(kOpen, at)) != std::string::npos) {
        const size_t nameStart = at + kOpen.size();
        const size_t nameEnd = svg.find('"', nameStart);
        const size_t close = svg.find("-->", nameStart);
        if (nameEnd == std::string::npos || close == std::string::npos)
            ctx.Fail("unterminated include");
        // Also stops files that include each other, which would otherwise recurse without end. The
        // entry's own SVG is depth 0, so a file at depth 5 may be included but may not include
        // another.
        if (depth > 4) ctx.Fail("includes nest too deep");
        const std::string included =
            ResolveIncludes(ctx, ctx.Read(svg.substr(nameStart, nameEnd - nameStart)), depth + 1);
        svg.replace(at, close + 3 - at, included);
        // Skips the inserted text, whose includes are already resolved, and goes on with what
        // follows it.
        at += included.size();
    }
    return svg;
}

Params ToParams(const Context& ctx, const json& object) {
    if (!object.is_object()) ctx.Fail("'each' entries must be objects of strings");
    Params params;
    // Values that are not strings are kept as their JSON text, so 3 becomes "3" and true becomes
    // "true".
    for (const auto& [k, v] : object.items())
        params[k] = v.is_string() ? v.get<std::string>() : v.dump();
    return params;
}

// "each": [ {...}, ... ] or [ [ {...}, ... ], [ {...}, ... ] ] (the product of the lists).
std::vector<Params> ExpandEach(const Context& ctx, const json& entry) {
    // One empty set, not an empty list, so that an entry without "each" still goes through the
    // caller's loop once.
    if (!entry.contains("each")) return {Params{}};
    const json& each = entry["each"];
    if (!each.is_array() || each.empty()) ctx.Fail("'each' must be a non-empty list");
    std::vector<std::vector<Params>> axes;
    // The first element decides the form. A later element of the other kind fails, either here or
    // in ToParams.
    if (each[0].is_array()) {
        for (const auto& axis : each) {
            if (!axis.is_array()) ctx.Fail("'each' mixes lists and objects");
            std::vector<Params> values;
            for (const auto& v : axis) values.push_back(ToParams(ctx, v));
            axes.push_back(std::move(values));
        }
    } else {
        std::vector<Params> values;
        for (const auto& v : each) values.push_back(ToParams(ctx, v));
        axes.push_back(std::move(values));
    }
    // Starts from one empty set and multiplies it by each list in turn: lists of 2 and 3 sets give
    // 6, with the first list varying slowest.
    std::vector<Params> product{Params{}};
    for (const auto& axis : axes) {
        std::vector<Params> next;
        for (const auto& base : product) {
            for (const auto& v : axis) {
                Params merged = base;
                // insert keeps keys that are already present, so when two lists define the same
                // key the earlier list wins.
                merged.insert(v.begin(), v.end());
                next.push_back(std::move(merged));
            }
        }
        product = std::move(next);
    }
    return product;
}

template <typename T>
T Field(const Context& ctx, const json& entry, const json& defaults, const char* key, T fallback) {
    // The entry's own value wins over the manifest's defaults, and the fallback applies when
    // neither has the key. The contains tests must come first, as operator[] on a const json
    // requires the key to exist.
    const json* value = entry.contains(key)      ? &entry[key]
                        : defaults.contains(key) ? &defaults[key]
                                                 : nullptr;
    if (!value) return fallback;
    try {
        return value->get<T>();
    } catch (const json::exception&) {
        ctx.Fail(std::string("'") + key + "' has the wrong type");
    }
}

std::map<std::string, Anchor> ReadAnchors(const Context& ctx, const json& entry,
                                          const Params& params) {
    std::map<std::string, Anchor> anchors;
    if (!entry.contains("anchors")) return anchors;
    for (const auto& [k, v] : entry["anchors"].items()) {
        if (!v.is_array() || v.size() < 2 || v.size() > 3)
            ctx.Fail("anchor '" + k + "' must be [x, y] or [x, y, rotation]");
        Anchor a{v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
        // Anchors come from the entry alone, not from the defaults. If two names become equal
        // after substitution, the later one replaces the earlier.
        anchors[Substitute(k, params)] = a;
    }
    return anchors;
}

// Fills in the settings shared by drawn and generated sprites; name, origin and svg are left to
// LoadSprites.
void ApplySettings(const Context& ctx, const json& entry, const json& defaults,
                   const Params& params, SpriteEntry& recipe) {
    // The {0, 0} fallback fails the range check below, which makes "size" mandatory in the entry
    // or the defaults.
    const auto size = Field<std::array<int, 2>>(ctx, entry, defaults, "size", {0, 0});
    if (size[0] <= 0 || size[1] <= 0 || size[0] > 4096 || size[1] > 4096)
        ctx.Fail("'size' must be [width, height] between 1 and 4096");
    recipe.width = size[0];
    recipe.height = size[1];
    recipe.layer = Substitute(Field<std::string>(ctx, entry, defaults, "layer", ""), params);
    recipe.trim = Field<bool>(ctx, entry, defaults, "trim", false);
    recipe.twoX = Field<bool>(ctx, entry, defaults, "2x", false);
    recipe.atlas = Field<std::string>(ctx, entry, defaults, "atlas", "");
    recipe.wrap = Field<std::string>(ctx, entry, defaults, "wrap", "clamp");
    if (recipe.wrap != "clamp" && recipe.wrap != "repeat")
        ctx.Fail("'wrap' must be clamp or repeat");
    if (recipe.wrap == "repeat" && !recipe.atlas.empty())
        ctx.Fail("a repeating picture needs its own texture (no 'atlas')");
    recipe.pixelsPerUnit = Field<float>(ctx, entry, defaults, "ppu", 100.0f);
    if (recipe.pixelsPerUnit <= 0) ctx.Fail("'ppu' must be above 0");
    recipe.pivot = Field<std::array<float, 2>>(ctx, entry, defaults, "pivot", {0.5f, 0.5f});
    recipe.border = Field<std::array<int, 4>>(ctx, entry, defaults, "border", {0, 0, 0, 0});
    // Elements 0 and 2 share the width, 1 and 3 the height. They may meet but not overlap: 20 + 44
    // fits a width of 64, 20 + 45 does not.
    if (recipe.border[0] + recipe.border[2] > recipe.width ||
        recipe.border[1] + recipe.border[3] > recipe.height)
        ctx.Fail("'border' is larger than the picture");
    recipe.anchors = ReadAnchors(ctx, entry, params);
    recipe.meta = json::object();
    // Defaults go in first so that the entry's keys replace them. A key is replaced whole: nested
    // objects are not merged.
    if (defaults.contains("meta")) recipe.meta.update(defaults["meta"]);
    if (entry.contains("meta")) recipe.meta.update(entry["meta"]);
    // Only strings at the top level are substituted; those inside nested lists or objects stay as
    // written.
    for (auto& [k, v] : recipe.meta.items())
        if (v.is_string()) v = Substitute(v.get<std::string>(), params);
}

void LoadSprites(const Context& base, const json& doc) {
    const json defaults = doc.value("defaults", json::object());
    for (const auto& entry : doc.value("sprites", json::array())) {
        Context ctx = base;
        ctx.where = entry.value("name", std::string("(unnamed)"));
        if (!entry.contains("name")) ctx.Fail("every sprite needs a 'name'");
        const bool generated = entry.contains("generator");
        // Equal flags mean that both keys are present or both are missing.
        if (generated == entry.contains("svg"))
            ctx.Fail("give exactly one of 'svg' and 'generator'");
        for (const Params& params : ExpandEach(ctx, entry)) {
            if (generated) {
                // The generator needs the size before any item exists, so the settings are worked
                // out once per parameter set and copied into every item's recipe.
                SpriteEntry probe;
                ApplySettings(ctx, entry, defaults, params, probe);
                const auto seed = Field<uint32_t>(ctx, entry, defaults, "seed", 1);
                std::vector<Art::GeneratedArt> items;
                try {
                    items = Art::Generate(entry["generator"].get<std::string>(), seed, probe.width,
                                          probe.height);
                } catch (const std::invalid_argument& e) {
                    ctx.Fail(e.what());
                }
                for (size_t order = 0; order < items.size(); ++order) {
                    auto& item = items[order];
                    Params p = params;
                    // Replaces an "id" that came from "each", in a copy of the parameters so the
                    // next item starts afresh.
                    p["id"] = item.id;
                    SpriteEntry recipe = probe;
                    recipe.name = Substitute(entry["name"].get<std::string>(), p);
                    recipe.origin = fs::relative(ctx.file, ctx.root).string() + ": " + recipe.name;
                    recipe.svg = std::move(item.svg);
                    // The item's metadata overrides the manifest's, and "order", written last,
                    // overrides both. It restarts at 0 for each parameter set.
                    recipe.meta.update(item.meta);
                    recipe.meta["order"] =
                        order;  // the generator's own order, a default catalog order
                    base.set->sprites.push_back(std::move(recipe));
                }
                continue;
            }
            SpriteEntry recipe;
            recipe.name = Substitute(entry["name"].get<std::string>(), params);
            recipe.origin = fs::relative(ctx.file, ctx.root).string() + ": " + recipe.name;
            ApplySettings(ctx, entry, defaults, params, recipe);
            const fs::path svgPath =
                ctx.Beside(Substitute(entry["svg"].get<std::string>(), params));
            // Includes are expanded before substitution, so a shared file can use ${key} and take
            // this sprite's values.
            recipe.svg = Substitute(ResolveIncludes(ctx, ctx.Read(svgPath)), params);
            base.set->sprites.push_back(std::move(recipe));
        }
    }
}

Engine::ColorTable::Band ReadBand(const Context& ctx, const json& value) {
    using namespace Engine::ColorTable;
    Band band;
    try {
        if (value.is_string()) {
            band.stops.push_back({0.0f, ParseHex(value.get<std::string>())});
        } else if (value.is_array() && !value.empty()) {
            const size_t n = value.size();
            for (size_t i = 0; i < n; ++i) {
                // Spreads the colours evenly from 0 to 1: three land at 0, 0.5 and 1. A single
                // colour goes to 0, since n - 1 would divide by zero.
                const float at = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1);
                band.stops.push_back({at, ParseHex(value[i].get<std::string>())});
            }
        } else {
            ctx.Fail("a band is a colour \"#rrggbb\" or a list of colours");
        }
    } catch (const std::invalid_argument& e) {
        ctx.Fail(e.what());
    }
    return band;
}

void LoadColorTables(const Context& base, const json& doc) {
    for (const auto& entry : doc.value("colorTables", json::array())) {
        Context ctx = base;
        ctx.where = entry.value("name", std::string("(unnamed)"));
        if (!entry.contains("name") || !entry.contains("palette"))
            ctx.Fail("a colour table needs 'name' and 'palette'");
        const fs::path palettePath = ctx.Beside(entry["palette"].get<std::string>());
        json palette;
        try {
            palette = json::parse(ctx.Read(palettePath));
        } catch (const json::parse_error& e) {
            ctx.Fail(palettePath.string() + " does not parse: " + e.what());
        }
        ColorTableSpec recipe{entry["name"].get<std::string>(), ctx.file.string(), {}};
        for (const auto& band : palette.value("bands", json::array()))
            recipe.bands.push_back(ReadBand(ctx, band));
        // Also catches a palette without the "bands" key, which reads as an empty list.
        if (recipe.bands.empty()) ctx.Fail("the palette has no 'bands'");
        if (static_cast<int>(recipe.bands.size()) > Engine::ColorTable::kBandCount)
            ctx.Fail("the palette has more bands than the table holds");
        base.set->colorTables.push_back(std::move(recipe));
    }
}

void LoadPuppets(const Context& base, const json& doc) {
    for (const auto& item : doc.value("puppets", json::array())) {
        Context ctx = base;
        ctx.where = item.is_string() ? item.get<std::string>() : "(puppet)";
        if (!item.is_string()) ctx.Fail("'puppets' lists puppet files");
        const fs::path path = ctx.Beside(item.get<std::string>());
        // "mascot.puppet.json" bakes to "puppets/mascot.json".
        std::string stem = path.stem().string();
        // stem() drops only the last extension, leaving "mascot.puppet"; the 7 characters cut here
        // are ".puppet".
        if (stem.ends_with(".puppet")) stem.resize(stem.size() - 7);
        PuppetSpec recipe{stem, path.string(), {}};
        try {
            recipe.document = json::parse(ctx.Read(path));
        } catch (const json::parse_error& e) {
            ctx.Fail(std::string("does not parse: ") + e.what());
        }
        base.set->puppets.push_back(std::move(recipe));
    }
}

}  // namespace

// Makes a single pass: "btn-${c}-${x}" with c = red gives "btn-red-${x}", and an inserted value is
// not scanned again even if it contains "${".
std::string Substitute(const std::string& text, const Params& params) {
    if (params.empty() || text.find("${") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find("${", i);
        if (open == std::string::npos) break;
        const size_t close = text.find('}', open + 2);
        // With no closing brace, i still marks the start of the uncopied text, so the append after
        // the loop keeps the rest unchanged.
        if (close == std::string::npos) break;
        out.append(text, i, open - i);
        const auto it = params.find(text.substr(open + 2, close - open - 2));
        if (it != params.end())
            out += it->second;
        else
            out.append(text, open, close + 1 - open);
        i = close + 1;
    }
    out.append(text, i, std::string::npos);
    return out;
}

ArtSet LoadArt(const fs::path& artRoot) {
    std::vector<fs::path> manifests;
    for (const auto& e : fs::recursive_directory_iterator(artRoot)) {
        const std::string name = e.path().filename().string();
        // The suffix is 9 characters long, so the size test rejects a file named just ".art.json".
        if (e.is_regular_file() && name.size() > 9 && name.ends_with(".art.json"))
            manifests.push_back(e.path());
    }
    // Directory iteration has no specified order; sorting makes the order of the baked entries
    // repeatable.
    std::sort(manifests.begin(), manifests.end());
    ArtSet set;
    for (const auto& file : manifests) {
        Context ctx{artRoot, file, "manifest", &set};
        json doc;
        try {
            doc = json::parse(ctx.Read(fs::relative(file, artRoot)));
        } catch (const json::parse_error& e) {
            ctx.Fail(std::string("does not parse: ") + e.what());
        }
        LoadSprites(ctx, doc);
        LoadColorTables(ctx, doc);
        LoadPuppets(ctx, doc);
    }
    std::sort(set.inputs.begin(), set.inputs.end());
    // unique drops only neighbouring repeats, so it depends on the sort above.
    set.inputs.erase(std::unique(set.inputs.begin(), set.inputs.end()), set.inputs.end());
    return set;
}

}  // namespace Tools::Bake
