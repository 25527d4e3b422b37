#include "tools/bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <regex>
#include <set>
#include <stdexcept>
#include <thread>

#include "tools/bake/AtlasPacker.h"
#include "tools/bake/Files.h"
#include "tools/bake/Rasterizer.h"
#include "tools/bake/SpriteIndex.h"
#include "tools/color/ColorTable.h"

namespace Tools::Bake {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Bumped whenever the way a picture is drawn changes, so old cache entries are not used.
constexpr const char* kRenderVersion = "render-1";

// One drawing at one scale (1x, or 2x for a "@2x" variant).
struct Job {
    const SpriteSpec* spec;
    int scale;
    std::string name;
    uint64_t key;
    Image image;   // after trimming
    PixelRect trim;  // of the canvas; the whole canvas when not trimmed
};

std::string Hex(uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[i] = digits[v & 15];
    return s;
}

double Round(double v) { return std::round(v * 100000.0) / 100000.0; }

void CheckName(const std::string& name, const std::string& origin) {
    static const std::regex valid("[A-Za-z0-9_\\-]+(/[A-Za-z0-9_\\-]+)*(@2x)?");
    if (!std::regex_match(name, valid))
        throw std::runtime_error(origin + ": name '" + name +
                                 "' must be words of letters, digits, _ and - joined by /");
}

std::vector<Job> MakeJobs(const ArtSet& art) {
    std::vector<Job> jobs;
    std::set<std::string> names;
    auto claim = [&](const std::string& name, const std::string& origin) {
        CheckName(name, origin);
        if (!names.insert(name).second)
            throw std::runtime_error(origin + ": the name '" + name + "' is used twice");
    };
    for (const SpriteSpec& spec : art.sprites) {
        if (spec.trim && spec.border != std::array<int, 4>{0, 0, 0, 0})
            throw std::runtime_error(spec.origin + ": a 9-sliced picture cannot be trimmed");
        for (int scale : {1, 2}) {
            if (scale == 2 && !spec.twoX) continue;
            Job job{&spec, scale, scale == 1 ? spec.name : spec.name + "@2x", 0, {}, {}};
            claim(job.name, spec.origin);
            const std::string what = std::string(kRenderVersion) + "|" + spec.layer + "|" +
                                     std::to_string(spec.width * scale) + "x" +
                                     std::to_string(spec.height * scale) + "|" + spec.svg;
            job.key = Fnv1a(what);
            jobs.push_back(std::move(job));
        }
    }
    for (const auto& table : art.colorTables) claim(table.name, table.origin);
    return jobs;
}

int ThreadCount(int requested) {
    if (requested > 0) return requested;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

// Draws (or takes from the cache) each distinct canvas once, in parallel, then trims.
void Render(std::vector<Job>& jobs, const BakeOptions& options, BakeReport& report) {
    fs::create_directories(options.cacheDir);
    std::map<uint64_t, const Job*> distinct;
    for (const Job& job : jobs) distinct.emplace(job.key, &job);
    std::vector<std::pair<const Job*, Image>> canvases;
    for (const auto& [key, job] : distinct) canvases.emplace_back(job, Image{});

    std::atomic<size_t> next{0};
    std::atomic<int> rendered{0}, reused{0};
    std::mutex errorLock;
    std::string firstError;
    auto work = [&] {
        for (size_t i = next++; i < canvases.size(); i = next++) {
            const Job& job = *canvases[i].first;
            const fs::path cached = options.cacheDir / (Hex(job.key) + ".png");
            try {
                if (auto image = Image::ReadPng(cached)) {
                    canvases[i].second = std::move(*image);
                    ++reused;
                    continue;
                }
                canvases[i].second = RasterizeSvg(job.spec->svg, job.spec->width * job.scale,
                                                  job.spec->height * job.scale, job.spec->layer);
                canvases[i].second.WritePng(cached);
                ++rendered;
            } catch (const std::exception& e) {
                std::lock_guard lock(errorLock);
                if (firstError.empty()) firstError = job.spec->origin + ": " + e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < ThreadCount(options.threads); ++t) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    if (!firstError.empty()) throw std::runtime_error(firstError);

    std::map<uint64_t, const Image*> byKey;
    for (const auto& [job, image] : canvases) byKey[job->key] = &image;
    for (Job& job : jobs) {
        const Image& canvas = *byKey.at(job.key);
        job.trim = {0, 0, canvas.Width(), canvas.Height()};
        if (!job.spec->trim) {
            job.image = canvas;
            continue;
        }
        job.trim = canvas.OpaqueBounds();
        if (job.trim.w == 0) throw std::runtime_error(job.spec->origin + ": draws nothing");
        job.image = canvas.Crop(job.trim);
    }
    report.rendered = rendered;
    report.reused = reused;
}

SpriteRecord MakeRecord(const Job& job) {
    const SpriteSpec& spec = *job.spec;
    const double s = job.scale;
    const double canvasW = spec.width * s, canvasH = spec.height * s;
    // Pivot on the canvas in texels from the top-left.
    const double px = spec.pivot[0] * canvasW, py = (1.0 - spec.pivot[1]) * canvasH;
    SpriteRecord r;
    r.pixelsPerUnit = spec.pixelsPerUnit * s;
    r.pivot = {Round((px - job.trim.x) / job.trim.w), Round(1.0 - (py - job.trim.y) / job.trim.h)};
    for (int i = 0; i < 4; ++i) r.border[i] = spec.border[i] * job.scale;
    for (const auto& [key, a] : spec.anchors)
        r.anchors[key] = {{Round((a.x * s - px) / r.pixelsPerUnit),
                           Round((py - a.y * s) / r.pixelsPerUnit)},
                          a.rotation};
    r.meta = spec.meta;
    return r;
}

struct Output {
    std::map<fs::path, std::string> files;  // relative to outDir -> bytes
    SpriteIndex index;
};

void AddTexture(Output& out, const std::string& file, const Image& image, const std::string& wrap) {
    out.index.textures[file] = {image.Width(), image.Height(), wrap};
    out.files[file] = image.EncodePng();
}

void PackAtlases(const std::vector<Job>& jobs, const BakeOptions& options, Output& out,
                 BakeReport& report) {
    std::map<std::string, std::vector<const Job*>> groups;
    for (const Job& job : jobs) {
        if (job.spec->atlas.empty()) continue;
        groups[job.scale == 1 ? job.spec->atlas : job.spec->atlas + "@2x"].push_back(&job);
    }
    for (auto& [group, members] : groups) {
        std::sort(members.begin(), members.end(), [](const Job* a, const Job* b) {
            if (a->image.Height() != b->image.Height()) return a->image.Height() > b->image.Height();
            if (a->image.Width() != b->image.Width()) return a->image.Width() > b->image.Width();
            return a->name < b->name;
        });
        AtlasPacker packer(options.atlasPageSize, options.atlasMargin);
        std::vector<Placement> placements;
        for (const Job* job : members) {
            try {
                placements.push_back(packer.Add(job->image.Width(), job->image.Height()));
            } catch (const std::invalid_argument& e) {
                throw std::runtime_error(job->spec->origin + ": " + e.what());
            }
        }
        std::vector<Image> pages;
        for (int p = 0; p < packer.PageCount(); ++p)
            pages.emplace_back(packer.UsedWidth(p), packer.UsedHeight(p));
        const int extrude = std::max(0, options.atlasMargin / 2);
        for (size_t i = 0; i < members.size(); ++i) {
            const Placement& at = placements[i];
            pages[at.page].Blit(members[i]->image, at.rect.x, at.rect.y, extrude);
            SpriteRecord record = MakeRecord(*members[i]);
            record.texture = "atlas/" + group + "_" + std::to_string(at.page) + ".png";
            record.rect = at.rect;
            out.index.sprites[members[i]->name] = std::move(record);
        }
        for (int p = 0; p < packer.PageCount(); ++p)
            AddTexture(out, "atlas/" + group + "_" + std::to_string(p) + ".png", pages[p], "clamp");
        report.atlasPages += packer.PageCount();
    }
}

void AddOwnTextures(const std::vector<Job>& jobs, Output& out) {
    for (const Job& job : jobs) {
        if (!job.spec->atlas.empty()) continue;
        const std::string file = "textures/" + job.name + ".png";
        AddTexture(out, file, job.image, job.spec->wrap);
        SpriteRecord record = MakeRecord(job);
        record.texture = file;
        record.rect = {0, 0, job.image.Width(), job.image.Height()};
        out.index.sprites[job.name] = std::move(record);
    }
}

void AddColorTables(const ArtSet& art, Output& out) {
    for (const auto& table : art.colorTables) {
        const auto made = Engine::ColorTable::MakeColor(table.bands);
        Image image(made.width, made.height);
        image.Bytes() = made.rgba;
        const std::string file = "textures/" + table.name + ".png";
        AddTexture(out, file, image, "clamp");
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
        const json& skins = puppet.document.value("skins", json::object());
        if (skins.empty()) throw std::runtime_error(puppet.origin + ": skins: the puppet has no skin");
        for (const auto& [skin, attachments] : skins.items())
            for (const auto& [key, sprite] : attachments.items())
                if (!sprite.is_string() || !out.index.sprites.contains(sprite.get<std::string>()))
                    throw std::runtime_error(puppet.origin + ": skins: " + skin + ": " + key +
                                             ": no baked sprite '" + sprite.dump() + "'");
        out.files["puppets/" + puppet.name + ".json"] = puppet.document.dump(1) + "\n";
    }
}

// Writes what changed and removes what the bake no longer makes.
void Commit(const Output& out, const BakeOptions& options, BakeReport& report) {
    for (const auto& [file, bytes] : out.files) WriteFileIfChanged(options.outDir / file, bytes);
    WriteFileIfChanged(options.outDir / "sprites.json", ToJson(out.index).dump(1) + "\n");
    for (const auto& e : fs::recursive_directory_iterator(options.outDir)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), options.outDir);
        if (rel == "sprites.json" || out.files.contains(rel)) continue;
        fs::remove(e.path());
        ++report.removed;
    }
    report.textures = static_cast<int>(out.index.textures.size());
    report.pictures = static_cast<int>(out.index.sprites.size());
}

void PruneCache(const std::vector<Job>& jobs, const BakeOptions& options) {
    std::set<std::string> live;
    for (const Job& job : jobs) live.insert(Hex(job.key) + ".png");
    for (const auto& e : fs::directory_iterator(options.cacheDir))
        if (e.is_regular_file() && !live.contains(e.path().filename().string())) fs::remove(e.path());
}

}  // namespace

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
    std::vector<Job> jobs = MakeJobs(art);
    Render(jobs, options, report);
    Output out;
    PackAtlases(jobs, options, out, report);
    AddOwnTextures(jobs, out);
    AddColorTables(art, out);
    AddPuppets(art, out);
    fs::create_directories(options.outDir);
    Commit(out, options, report);
    PruneCache(jobs, options);
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

BakeReport Bake(const BakeOptions& options) { return Bake(LoadArt(options.artRoot), options); }

}  // namespace Tools::Bake
