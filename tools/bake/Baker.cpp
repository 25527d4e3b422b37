/*
 * Turns an ArtSet into texture files, puppet files and one sprite index. MakeJobs makes one Job
 * per drawing and scale, Render fills in each job's trim rectangle, and the planning functions
 * then lay the jobs out as Plans and index records, which WriteTextures composes into PNGs. Plans
 * and groups hold pointers into the jobs vector, and jobs point into the ArtSet, so neither may be
 * resized or destroyed before the bake ends. Two JSON files in the cache folder carry the state
 * from one bake to the next: trims by picture key, and content hashes by texture file.
 */
#include "tools/bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/render/ColorTableLayout.h"
#include "tools/bake/AtlasPacker.h"
#include "tools/bake/Files.h"
#include "tools/bake/Rasterizer.h"
#include "tools/bake/SpriteIndex.h"

namespace Tools::Bake {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Bumped whenever the way a picture is drawn or stored changes, so old cache entries and
// old textures are not taken for current ones.
constexpr const char* kRenderVersion = "render-3";
// A trimmed picture keeps its edges on multiples of this many canvas texels, so its
// half- and quarter-size pictures (which the renderer reads when it is drawn shrunk)
// average the same texel blocks as those of another picture of the same canvas: a finger
// drawn alone matches the same finger in the whole hand.
constexpr int kTrimStep = 4;
constexpr const char* kCacheIndex = "index.json";
constexpr const char* kOutputIndex = "outputs.json";

// One drawing at one scale (1x, or 2x for a "@2x" variant).
struct Job {
    const SpriteEntry* recipe;
    int scale;
    std::string name;
    // Does not depend on the name, so jobs that draw the same thing share one key, one cache file
    // and one rendering.
    std::string key;                      // hex hash of what draws it
    PixelRect trim;                       // of the canvas; the whole canvas when not trimmed
    std::shared_ptr<const Image> pixels;  // the trimmed picture, loaded when needed
};

// One texture file to write: pictures blitted at their places.
struct Plan {
    std::string file;
    int width = 0, height = 0;
    std::string wrap = "clamp";
    int extrude = 0;
    std::vector<std::pair<Job*, PixelRect>> blits;
    // Covers what decides the texels: size, extrusion, and the key and place of each picture. The
    // wrap mode is left out because it goes only into the index, so changing it does not recompose
    // the texture.
    std::string Hash() const {
        std::string what = std::string(kRenderVersion) + "|" + file + "|" + std::to_string(width) +
                           "x" + std::to_string(height) + "|" + std::to_string(extrude);
        for (const auto& [job, at] : blits)
            what += "|" + job->key + "@" + std::to_string(at.x) + "," + std::to_string(at.y);
        return std::to_string(Fnv1a(what));
    }
};

// Has a fixed 16 digits, filled from the lowest four bits backwards: 0x2f gives fourteen zeros and
// then "2f".
std::string Hex(uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[i] = digits[v & 15];
    return s;
}

// Keeps five decimals, so 0.3333333 is stored as 0.33333 and tiny floating-point differences do
// not alter the index text.
double Round(double v) {
    return std::round(v * 100000.0) / 100000.0;
}

// A missing file, broken JSON and JSON that is not an object all give the fallback, so a damaged
// cache index costs a redraw instead of stopping the bake.
json ReadJsonOr(const fs::path& file, json fallback) {
    const auto text = ReadFile(file);
    if (!text) return fallback;
    const json parsed = json::parse(*text, nullptr, false);
    return parsed.is_discarded() || !parsed.is_object() ? fallback : parsed;
}

// Names become file paths, so they may only be words of letters, digits, '_' and '-'
// joined by '/', with an optional "@2x" at the end: nothing that climbs out of a folder.
bool ValidName(std::string name) {
    // Only one suffix is taken off: in "a@2x@2x" an '@' remains and the name is refused.
    if (name.ends_with("@2x")) name.resize(name.size() - 3);
    bool wordStarted = false;
    for (char c : name) {
        if (c == '/') {
            // A slash needs a word before it, which refuses "/a" and "a//b".
            if (!wordStarted) return false;
            wordStarted = false;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') {
            wordStarted = true;
        } else {
            return false;
        }
    }
    // False for an empty name and for one that ends in '/'.
    return wordStarted;
}

void CheckName(const std::string& name, const std::string& origin) {
    if (!ValidName(name))
        throw std::runtime_error(origin + ": name '" + name +
                                 "' must be words of letters, digits, _ and - joined by /");
}

std::vector<Job> MakeJobs(const ArtSet& art) {
    std::vector<Job> jobs;
    std::set<std::string> names;
    // Sprites, their "@2x" variants and colour tables share one set of names, because each name
    // becomes a key in the same sprite index, where a second one would replace the first.
    auto claim = [&](const std::string& name, const std::string& origin) {
        CheckName(name, origin);
        if (!names.insert(name).second)
            throw std::runtime_error(origin + ": the name '" + name + "' is used twice");
    };
    for (const SpriteEntry& recipe : art.sprites) {
        // MakeRecord passes the border on without shifting it by the trim, so the border is only
        // right when the whole canvas is kept.
        if (recipe.trim && recipe.border != std::array<int, 4>{0, 0, 0, 0})
            throw std::runtime_error(recipe.origin + ": a 9-sliced picture cannot be trimmed");
        for (int scale : {1, 2}) {
            if (scale == 2 && !recipe.twoX) continue;
            Job job{&recipe, scale, scale == 1 ? recipe.name : recipe.name + "@2x",
                    "",      {},    nullptr};
            claim(job.name, recipe.origin);
            // The scaled size goes in rather than the scale: a 50x50 recipe at 2x and a 100x100
            // recipe at 1x with the same SVG, layer and trim flag share a key. Pivot, anchors and
            // meta are not part of it, so editing them changes the index without a redraw.
            job.key =
                Hex(Fnv1a(std::string(kRenderVersion) + "|" + recipe.layer + "|" +
                          (recipe.trim ? "trim|" : "|") + std::to_string(recipe.width * scale) +
                          "x" + std::to_string(recipe.height * scale) + "|" + recipe.svg));
            jobs.push_back(std::move(job));
        }
    }
    for (const auto& table : art.colorTables) claim(table.name, table.origin);
    return jobs;
}

// The rectangle widened to edges on multiples of `step`, within a w x h canvas.
PixelRect AlignedOut(const PixelRect& r, int step, int w, int h) {
    // An empty rectangle stays empty, so that Render can tell that nothing was drawn.
    if (r.w == 0) return r;
    // Near edges round down and far edges round up, but not past the canvas. With step 4, x = 5
    // and w = 6 span 5 to 11, which becomes 4 to 12; on a canvas 11 wide the far edge stops at 11.
    const int x0 = r.x / step * step, y0 = r.y / step * step;
    const int x1 = std::min(w, (r.x + r.w + step - 1) / step * step);
    const int y1 = std::min(h, (r.y + r.h + step - 1) / step * step);
    return {x0, y0, x1 - x0, y1 - y0};
}

int ThreadCount(int requested) {
    if (requested > 0) return requested;
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
    // thread.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

// Draws each distinct picture the cache does not hold yet, in parallel; every job ends
// with its trim rectangle known (its pixels stay in the cache until a texture needs them).
void Render(std::vector<Job>& jobs, const BakeOptions& options, json& cacheIndex,
            BakeReport& report) {
    std::map<std::string, std::vector<Job*>> byKey;
    for (Job& job : jobs) byKey[job.key].push_back(&job);
    std::vector<Job*> toDraw;
    for (const auto& [key, group] : byKey) {
        // Both halves are needed: the index entry gives the trim and the PNG gives the pixels. If
        // either is gone, the picture is drawn again.
        if (cacheIndex.contains(key) && fs::exists(options.cacheDir / (key + ".png"))) {
            const auto t = cacheIndex[key].at("trim").get<std::array<int, 4>>();
            for (Job* job : group) job->trim = {t[0], t[1], t[2], t[3]};
            ++report.reused;
        } else {
            // One job draws for its whole group; the others get its result after the threads have
            // joined.
            toDraw.push_back(group.front());
        }
    }

    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string firstError;
    auto work = [&] {
        // Each worker takes the next free index, so a job belongs to one thread and its fields
        // need no lock. Keys in toDraw are distinct, so no two threads write the same PNG either.
        for (size_t i = next++; i < toDraw.size(); i = next++) {
            Job& job = *toDraw[i];
            try {
                Image canvas = RasterizeSvg(job.recipe->svg, job.recipe->width * job.scale,
                                            job.recipe->height * job.scale, job.recipe->layer);
                job.trim = {0, 0, canvas.Width(), canvas.Height()};
                if (job.recipe->trim) {
                    job.trim = AlignedOut(canvas.OpaqueBounds(), kTrimStep, canvas.Width(),
                                          canvas.Height());
                    // Caught below like any other failure, which adds the recipe's origin to the
                    // message.
                    if (job.trim.w == 0) throw std::runtime_error("draws nothing");
                    canvas = canvas.Crop(job.trim);
                }
                canvas.WritePng(options.cacheDir / (job.key + ".png"));
                job.pixels = std::make_shared<const Image>(std::move(canvas));
            } catch (const std::exception& e) {
                // An exception leaving a thread would end the program, so it is kept as text and
                // thrown after the join. The other workers carry on, and the first message
                // recorded wins.
                std::lock_guard lock(errorLock);
                if (firstError.empty()) firstError = job.recipe->origin + ": " + e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too: a count of 4 starts three threads.
    for (int t = 1; t < ThreadCount(options.threads); ++t) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    if (!firstError.empty()) throw std::runtime_error(firstError);

    // Back on one thread, so the shared JSON index can be changed without a lock. Since a failure
    // has already thrown, no entry is added for a picture that could not be drawn.
    for (Job* drawn : toDraw) {
        const PixelRect& t = drawn->trim;
        cacheIndex[drawn->key] = {{"trim", {t.x, t.y, t.w, t.h}}};
        for (Job* job : byKey[drawn->key]) {
            job->trim = drawn->trim;
            job->pixels = drawn->pixels;
        }
    }
    report.rendered = static_cast<int>(toDraw.size());
}

// Reads the picture from the cache on first use, so unchanged textures cost no decoding. The
// cached PNG is already trimmed and needs no crop.
const Image& Pixels(Job& job, const BakeOptions& options) {
    if (!job.pixels) {
        auto image = Image::ReadPng(options.cacheDir / (job.key + ".png"));
        if (!image)
            throw std::runtime_error(job.recipe->origin + ": the bake cache lost its picture");
        job.pixels = std::make_shared<const Image>(std::move(*image));
    }
    return *job.pixels;
}

SpriteRecord MakeRecord(const Job& job) {
    const SpriteEntry& recipe = *job.recipe;
    const double s = job.scale;
    const double canvasW = recipe.width * s, canvasH = recipe.height * s;
    // Pivot on the canvas in texels from the top-left.
    const double px = recipe.pivot[0] * canvasW, py = (1.0 - recipe.pivot[1]) * canvasH;
    SpriteRecord r;
    // A 2x picture has twice the texels and twice the texels per unit, so it covers the same size
    // in units as the 1x one.
    r.pixelsPerUnit = recipe.pixelsPerUnit * s;
    // Moves the pivot from the canvas to the trimmed picture, with y upwards again. On a 100x100
    // canvas with a centre pivot and trim {20, 40, 40, 40}, x is (50 - 20) / 40 = 0.75 and y is 1
    // - (50 - 40) / 40 = 0.75. A pivot outside the trim gives a value below 0 or above 1.
    r.pivot = {Round((px - job.trim.x) / job.trim.w), Round(1.0 - (py - job.trim.y) / job.trim.h)};
    for (int i = 0; i < 4; ++i) r.border[i] = recipe.border[i] * job.scale;
    // Anchors go from unscaled canvas texels with y down to units from the pivot with y up. With
    // 100 texels per unit and the pivot at (50, 50), the anchor (75, 25) becomes (0.25, 0.25); at
    // 2x it is (150 - 100) / 200, the same value.
    for (const auto& [key, a] : recipe.anchors)
        r.anchors[key] = {
            {Round((a.x * s - px) / r.pixelsPerUnit), Round((py - a.y * s) / r.pixelsPerUnit)},
            a.rotation};
    r.meta = recipe.meta;
    return r;
}

// Gathers what will be written while the content folder is still untouched, so a planning error
// leaves that folder as it was. File paths are relative to the output folder.
struct Output {
    std::vector<Plan> plans;
    std::map<fs::path, std::string> files;  // small files written every time
    SpriteIndex index;
};

void PlanAtlases(std::vector<Job>& jobs, const BakeOptions& options, Output& out,
                 BakeReport& report) {
    // The 1x and 2x pictures of an atlas form separate groups, so they never share a page.
    std::map<std::string, std::vector<Job*>> groups;
    for (Job& job : jobs)
        if (!job.recipe->atlas.empty())
            groups[job.scale == 1 ? job.recipe->atlas : job.recipe->atlas + "@2x"].push_back(&job);
    for (auto& [group, members] : groups) {
        // Tall pictures go first, which suits a skyline packer. Names are unique, so the last
        // comparison leaves no ties and the order, and with it the layout, repeats from bake to
        // bake.
        std::sort(members.begin(), members.end(), [](const Job* a, const Job* b) {
            if (a->trim.h != b->trim.h) return a->trim.h > b->trim.h;
            if (a->trim.w != b->trim.w) return a->trim.w > b->trim.w;
            return a->name < b->name;
        });
        AtlasPacker packer(options.atlasPageSize, options.atlasMargin);
        std::vector<Placement> placements;
        for (const Job* job : members) {
            try {
                placements.push_back(packer.Add(job->trim.w, job->trim.h));
            } catch (const std::invalid_argument& e) {
                throw std::runtime_error(job->recipe->origin + ": " + e.what());
            }
        }
        // The packer counts pages from 0 in each group, so this offset finds the plan: with three
        // plans already there, page 1 is plans[4].
        const size_t firstPlan = out.plans.size();
        for (int p = 0; p < packer.PageCount(); ++p) {
            Plan plan;
            plan.file = "atlas/" + group + "_" + std::to_string(p) + ".png";
            plan.width = packer.UsedWidth(p);
            plan.height = packer.UsedHeight(p);
            // Repeats the edge texels into half of the margin, so filtering at a border picks up
            // the picture's own colour. A margin of 2 extrudes 1 texel; pictures at least 4 apart
            // keep 2 clear texels between them.
            plan.extrude = std::max(0, options.atlasMargin / 2);
            out.plans.push_back(std::move(plan));
        }
        for (size_t i = 0; i < members.size(); ++i) {
            Plan& plan = out.plans[firstPlan + placements[i].page];
            plan.blits.emplace_back(members[i], placements[i].rect);
            SpriteRecord record = MakeRecord(*members[i]);
            record.texture = plan.file;
            record.rect = placements[i].rect;
            out.index.sprites[members[i]->name] = std::move(record);
        }
        report.atlasPages += packer.PageCount();
    }
}

// Handles the jobs that PlanAtlases passes over. The picture fills its texture, so nothing is
// extruded and the recipe's wrap mode can apply.
void PlanOwnTextures(std::vector<Job>& jobs, Output& out) {
    for (Job& job : jobs) {
        if (!job.recipe->atlas.empty()) continue;
        Plan plan;
        plan.file = "textures/" + job.name + ".png";
        plan.width = job.trim.w;
        plan.height = job.trim.h;
        plan.wrap = job.recipe->wrap;
        plan.blits.emplace_back(&job, PixelRect{0, 0, job.trim.w, job.trim.h});
        SpriteRecord record = MakeRecord(job);
        record.texture = plan.file;
        record.rect = {0, 0, job.trim.w, job.trim.h};
        out.index.sprites[job.name] = std::move(record);
        // Moved last, because the record above still copies plan.file.
        out.plans.push_back(std::move(plan));
    }
}

// Tables are encoded in memory and written with the small files, so they need no job, cache entry
// or plan hash. They still get a sprite record, which carries the number of bands.
void AddColorTables(const ArtSet& art, Output& out) {
    for (const auto& table : art.colorTables) {
        const auto made = Engine::ColorTable::MakeColor(table.bands);
        Image image(made.width, made.height);
        image.Bytes() = made.rgba;
        const std::string file = "textures/" + table.name + ".png";
        out.index.textures[file] = {made.width, made.height, "clamp"};
        out.files[file] = image.EncodePng();
        SpriteRecord record;
        record.texture = file;
        record.rect = {0, 0, made.width, made.height};
        record.meta = {{"bands", table.bands.size()}};
        out.index.sprites[table.name] = std::move(record);
    }
}

// Every sprite a puppet names must have been baked.
void AddPuppets(const ArtSet& art, Output& out) {
    for (const auto& puppet : art.puppets) {
        // Needs the index complete, so this runs after the atlases, own textures and colour tables
        // have added their sprites.
        const json& skins = puppet.document.value("skins", json::object());
        if (skins.empty())
            throw std::runtime_error(puppet.origin + ": skins: the puppet has no skin");
        for (const auto& [skin, attachments] : skins.items())
            for (const auto& [key, sprite] : attachments.items())
                if (!sprite.is_string() || !out.index.sprites.contains(sprite.get<std::string>()))
                    throw std::runtime_error(puppet.origin + ": skins: " + skin + ": " + key +
                                             ": no baked sprite " + sprite.dump());
        out.files["puppets/" + puppet.name + ".json"] = puppet.document.dump(1) + "\n";
    }
}

// Composes and writes the textures whose content changed since the last bake.
void WriteTextures(Output& out, const BakeOptions& options, json& outputIndex, BakeReport& report) {
    // Rebuilt from the current plans alone, so hashes of textures that are no longer made drop
    // out.
    json next = json::object();
    for (Plan& plan : out.plans) {
        out.index.textures[plan.file] = {plan.width, plan.height, plan.wrap};
        const std::string hash = plan.Hash();
        next[plan.file] = hash;
        // A matching hash is not enough: a file deleted from the content folder has to be composed
        // again.
        if (outputIndex.value(plan.file, std::string()) == hash &&
            fs::exists(options.outDir / plan.file))
            continue;
        Image texture(plan.width, plan.height);
        for (auto& [job, at] : plan.blits)
            texture.Blit(Pixels(*job, options), at.x, at.y, plan.extrude);
        texture.WritePng(options.outDir / plan.file);
        ++report.texturesWritten;
    }
    outputIndex = std::move(next);
}

// Deletes every regular file under outDir that this bake does not account for, so that folder must
// hold nothing but bake output.
void RemoveStale(const Output& out, const BakeOptions& options, BakeReport& report) {
    for (const auto& e : fs::recursive_directory_iterator(options.outDir)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), options.outDir);
        // sprites.json is named here because it is in neither list. Index keys use '/', hence
        // generic_string for the lookup on any platform.
        if (rel == "sprites.json" || out.files.contains(rel) ||
            out.index.textures.contains(rel.generic_string()))
            continue;
        fs::remove(e.path());
        ++report.removed;
    }
}

// Drops entries and PNGs whose key no job uses now. Going back to an earlier drawing therefore
// renders it again.
void PruneCache(const std::vector<Job>& jobs, const BakeOptions& options, json& cacheIndex) {
    std::set<std::string> live;
    for (const Job& job : jobs) live.insert(job.key);
    // erase returns the following iterator, so the loop must not advance a second time.
    for (auto it = cacheIndex.begin(); it != cacheIndex.end();)
        it = live.contains(it.key()) ? std::next(it) : cacheIndex.erase(it);
    for (const auto& e : fs::directory_iterator(options.cacheDir)) {
        const std::string file = e.path().filename().string();
        // The file name without its four-character ".png" is the key; the two JSON files do not
        // match and stay.
        if (file.ends_with(".png") && !live.contains(file.substr(0, file.size() - 4)))
            fs::remove(e.path());
    }
}

}  // namespace

// Bytes are read as unsigned so that values from 128 up are not sign-extended, and the product
// wraps modulo 2^64 by design. Passing an earlier result as seed continues it: hashing "b" from
// the hash of "a" equals hashing "ab".
uint64_t Fnv1a(const std::string& bytes, uint64_t seed) {
    uint64_t h = seed;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

BakeReport Bake(const ArtSet& art, const BakeOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    BakeReport report;
    fs::create_directories(options.cacheDir);
    json cacheIndex = ReadJsonOr(options.cacheDir / kCacheIndex, json::object());
    json outputIndex = ReadJsonOr(options.cacheDir / kOutputIndex, json::object());

    std::vector<Job> jobs = MakeJobs(art);
    Render(jobs, options, cacheIndex, report);
    Output out;
    PlanAtlases(jobs, options, out, report);
    PlanOwnTextures(jobs, out);
    AddColorTables(art, out);
    AddPuppets(art, out);

    // The checks on names, drawings, packing and puppets have passed by now; the content folder is
    // first touched here.
    fs::create_directories(options.outDir);
    WriteTextures(out, options, outputIndex, report);
    for (const auto& [file, bytes] : out.files) WriteFileIfChanged(options.outDir / file, bytes);
    WriteFileIfChanged(options.outDir / "sprites.json", ToJson(out.index).dump(1) + "\n");
    RemoveStale(out, options, report);
    // Pruned before the index is saved, so the saved file lists only keys in use.
    PruneCache(jobs, options, cacheIndex);
    WriteFileIfChanged(options.cacheDir / kCacheIndex, cacheIndex.dump(1) + "\n");
    WriteFileIfChanged(options.cacheDir / kOutputIndex, outputIndex.dump(1) + "\n");

    report.pictures = static_cast<int>(out.index.sprites.size());
    report.textures = static_cast<int>(out.index.textures.size());
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

BakeReport Bake(const BakeOptions& options) {
    // The temporary ArtSet lives until the inner call returns, which keeps the recipe pointers in
    // the jobs valid.
    return Bake(LoadArt(options.artRoot), options);
}

}  // namespace Tools::Bake
