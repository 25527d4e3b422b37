#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/render/Png.h"
#include "engine/render/ShaderKernel.h"
#include "engine/storage/WholeFile.h"

namespace Engine {

namespace {

constexpr std::string_view kIndexFile = "sprites.json";
constexpr std::string_view kArtFolder = "Art";

struct SpriteRecord {
    std::string textureFile;
    Rect rect;  // texels, lower-left origin
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Vector4 border{0, 0, 0, 0};
    std::map<std::string, SpriteLibrary::Anchor> anchors;
    nlohmann::json meta = nlohmann::json::object();
};

struct TextureRecord {
    int width = 0, height = 0;
    WrapMode wrap = WrapMode::Clamp;
    int spriteCount = 0;
    std::string singleSprite;  // the sprite's name when it is the only one
};

// An atlas page comes whole from its file and stays so while its sprites are being asked
// for; once kIdleFrames frames pass without that, it keeps only the texels the sprites in
// use read, and a sprite asked for later brings the page back whole.
struct Page {
    bool whole = true;
    int idleFrames = 0;
    std::set<std::string, std::less<>> kept;  // the sprites a thinned page can show
};
constexpr int kIdleFrames = 60;

struct Library {
    std::filesystem::path folder;
    bool read = false;
    std::string problem;
    std::map<std::string, SpriteRecord, std::less<>> sprites;
    std::map<std::string, TextureRecord, std::less<>> textures;
    // Held weakly: a picture stays decoded while something draws or keeps it, and its
    // memory goes back when the last holder lets go (the scene that showed it closed).
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> decoded;
    std::map<std::string, std::weak_ptr<Sprite>, std::less<>> made;
    // The atlas pages decoded, by texture file.
    std::map<std::string, Page, std::less<>> pages;
    // The textures asked for last, newest first, kept up to kRecentBytes whether or not
    // anything holds them: code that looks a list of pictures up to pick one, or a scene
    // built again soon after, does not decode them each time.
    std::deque<TexturePtr> recent;
    std::map<std::string, std::string, std::less<>> unreadable;  // texture file -> why
    // Decodes running on threads of their own (Prefetch), by texture file, until asked for.
    std::map<std::string, std::future<PngDecodeResult>, std::less<>> pending;
};

constexpr size_t kDefaultRecentBytes = size_t{16} << 20;

size_t& RecentBytes() {
    static size_t bytes = kDefaultRecentBytes;
    return bytes;
}

Library& TheLibrary() {
    static Library library;
    return library;
}
std::filesystem::path& ArtOverride() {
    static std::filesystem::path folder;
    return folder;
}
const StaticState::Registration kReset{[] {
    TheLibrary() = Library{};
    ArtOverride().clear();
    RecentBytes() = kDefaultRecentBytes;
}};

// The folder the library reads from, as messages name it.
std::filesystem::path ArtFolder() {
    return ArtOverride().empty() ? Resources::ContentFolder() / kArtFolder : ArtOverride();
}

// A file of the bake, named by its path inside the art folder; a name that would reach
// outside it is refused.
ReadResult ReadArtFile(const std::string& file) {
    // The content folder is one level above the art, so the art folder's name goes in front; an
    // override already points at the art itself.
    if (ArtOverride().empty()) return Resources::LoadBytes(fmt::format("{}/{}", kArtFolder, file));
    const std::filesystem::path relative(file);
    // The test goes by path component: "a..b.png" passes, while "x/../y.png" is refused although
    // it would end up inside. Empty names and absolute paths are refused too.
    const bool inside =
        !file.empty() && relative.is_relative() &&
        std::none_of(relative.begin(), relative.end(),
                     [](const std::filesystem::path& part) { return part == ".."; });
    if (!inside) {
        return {
            ReadStatus::Unreadable, {}, fmt::format("{:?}: not a file of the art folder", file)};
    }
    ReadResult read = WholeFile::Read(ArtOverride() / relative);
    // An empty problem counts as a good index in Current, so a failed read must carry some text.
    if (!read.Ok() && read.error.empty()) read.error = fmt::format("{}: cannot be read", file);
    return read;
}

// Throws if the value is not an array of numbers or has fewer than N entries; ReadIndex turns that
// into the index's problem.
template <std::size_t N>
std::array<float, N> Numbers(const nlohmann::json& value) {
    return value.get<std::array<float, N>>();
}

// All or nothing: an entry that cannot be used throws, and the handler empties both maps, so
// lookups see an empty index and not half of one.
void ReadIndex(Library& library) {
    const ReadResult bytes = ReadArtFile(std::string(kIndexFile));
    const JsonResult json =
        bytes.Ok() ? ParseJson(bytes.Text(), fmt::format("{}/{}", kArtFolder, kIndexFile))
                   : JsonResult{{}, bytes.error};
    if (!json.Ok()) {
        library.problem = json.error;
        return;
    }
    // Tracks the entry being read, so the handler's message can say where reading stopped, for
    // instance "sprites: " and the sprite's name.
    std::string at = "format";
    try {
        const nlohmann::json& doc = json.value;
        if (doc.at("format").get<int>() != 1) throw std::runtime_error("unknown version");
        // Textures come before sprites because each sprite needs its texture's height and raises
        // its sprite count.
        for (const auto& [file, t] : doc.at("textures").items()) {
            at = "textures: " + file;
            const auto size = t.at("size").get<std::array<int, 2>>();
            TextureRecord record;
            record.width = size[0];
            record.height = size[1];
            // A missing wrap, or any word other than "repeat", means clamp.
            record.wrap = t.value("wrap", "clamp") == "repeat" ? WrapMode::Repeat : WrapMode::Clamp;
            library.textures[file] = std::move(record);
        }
        for (const auto& [name, s] : doc.at("sprites").items()) {
            at = "sprites: " + name;
            SpriteRecord record;
            record.textureFile = s.at("texture").get<std::string>();
            const auto texture = library.textures.find(record.textureFile);
            // Checked here so that TextureOf can look the file up with at() and rely on finding
            // it.
            if (texture == library.textures.end()) {
                throw std::runtime_error("texture " + record.textureFile + " is not listed");
            }
            // With a texture 256 texels high, a rect of {10, 20, 50, 60} gets y = 256 - 20 - 60 =
            // 176.
            const auto rect = Numbers<4>(s.at("rect"));
            // The index counts rows from the top, textures from the bottom.
            record.rect = {rect[0], static_cast<float>(texture->second.height) - rect[1] - rect[3],
                           rect[2], rect[3]};
            const auto pivot = Numbers<2>(s.at("pivot"));
            record.pivot = {pivot[0], pivot[1]};
            record.pixelsPerUnit = s.at("ppu").get<float>();
            // The key is tested first because operator[] on a const json requires it to exist.
            if (s.contains("border")) {
                const auto border = Numbers<4>(s["border"]);
                record.border = {border[0], border[1], border[2], border[3]};
            }
            if (s.contains("anchors")) {
                for (const auto& [key, a] : s["anchors"].items()) {
                    const auto position = Numbers<2>(a.at("position"));
                    record.anchors[key] = {{position[0], position[1]}, a.value("rotation", 0.0f)};
                }
            }
            record.meta = s.value("meta", nlohmann::json::object());
            ++texture->second.spriteCount;
            // Each further sprite on the texture overwrites this, so it means something only while
            // spriteCount is 1, which TextureOf checks.
            texture->second.singleSprite = name;
            library.sprites.emplace(name, std::move(record));
        }
    } catch (const std::exception& error) {
        library.sprites.clear();
        library.textures.clear();
        library.problem = fmt::format("{}/{}: {}: {}", kArtFolder, kIndexFile, at, error.what());
    }
}

// The library for the current content folder, its index read.
Library& Current() {
    Library& library = TheLibrary();
    const std::filesystem::path folder = ArtFolder();
    // Compared on every call, which is how a new folder takes effect. The library is assigned in
    // place: a reference to it stays valid, but pointers and iterators into its maps do not.
    if (library.folder != folder) {
        library = Library{};
        library.folder = folder;
    }
    if (!library.read) {
        // Set before reading, so a broken index is tried and logged once and not again at each
        // lookup.
        library.read = true;
        ReadIndex(library);
        if (!library.problem.empty()) Log::Error("{}", library.problem);
    }
    return library;
}

// Puts the texture first among the recent ones, letting the oldest go past the budget.
const TexturePtr& KeepRecent(Library& library, const TexturePtr& texture) {
    std::erase(library.recent, texture);
    library.recent.push_front(texture);
    size_t bytes = 0;
    for (auto it = library.recent.begin(); it != library.recent.end(); ++it) {
        bytes += (*it)->Pixels().size_bytes();
        if (bytes > RecentBytes() && it != library.recent.begin()) {
            library.recent.erase(it, library.recent.end());
            break;
        }
    }
    return texture;
}

// Decodes one texture file's bytes: touches nothing shared, so it runs on any thread. The
// error names the file.
PngDecodeResult DecodeFile(const std::string& file, const ReadResult& bytes,
                           const TextureRecord& record) {
    if (!bytes.Ok()) return {nullptr, bytes.error};
    PngDecodeResult png =
        DecodePng(bytes.bytes, record.spriteCount == 1 ? record.singleSprite : file);
    if (!png.texture) png.error = fmt::format("{}/{}: {}", kArtFolder, file, png.error);
    return png;
}

// Takes a decoded file into the library (or notes once why it could not be read).
TexturePtr Keep(Library& library, const std::string& file, PngDecodeResult png) {
    if (!png.texture) {
        Log::Error("{}", png.error);
        library.unreadable.emplace(file, std::move(png.error));
        return nullptr;
    }
    png.texture->SetWrap(library.textures.at(file).wrap);
    if (library.textures.at(file).spriteCount > 1) library.pages[file] = Page{};
    library.decoded.insert_or_assign(file, png.texture);
    return KeepRecent(library, png.texture);
}

// The texture file's texture while something holds it; none when it must be decoded.
TexturePtr Held(Library& library, std::string_view file) {
    const auto it = library.decoded.find(file);
    return it == library.decoded.end() ? nullptr : it->second.lock();
}

// The page made whole again from its file, for a sprite it no longer holds the texels of.
TexturePtr Refill(Library& library, const std::string& file, const TexturePtr& page) {
    PngDecodeResult png = DecodeFile(file, ReadArtFile(file), library.textures.at(file));
    if (!png.texture || png.texture->Width() != page->Width() ||
        png.texture->Height() != page->Height())
        return Keep(library, file, std::move(png));  // the file changed: a texture of its own
    page->SetPixels(png.texture->Pixels());
    library.pages[file] = Page{};
    return KeepRecent(library, page);
}

// The texture file's texture holding the sprite's texels, decoded if it must be.
TexturePtr TextureOf(Library& library, const std::string& file, std::string_view sprite) {
    if (TexturePtr kept = Held(library, file)) {
        const auto page = library.pages.find(file);
        if (page == library.pages.end()) return KeepRecent(library, kept);
        page->second.idleFrames = 0;
        if (page->second.whole || page->second.kept.contains(sprite))
            return KeepRecent(library, kept);
        return Refill(library, file, kept);
    }
    if (library.unreadable.contains(file)) return nullptr;
    if (const auto started = library.pending.find(file); started != library.pending.end()) {
        PngDecodeResult png = started->second.get();
        library.pending.erase(started);
        return Keep(library, file, std::move(png));
    }
    return Keep(library, file, DecodeFile(file, ReadArtFile(file), library.textures.at(file)));
}

// The texels a sprite of a page reads: its rectangle and, around it, what bilinear reads
// of the page's halvings take in (a texel of the last halving covers a square of
// 2^kMaxHalvings texels, and a read reaches one past it), in whole squares.
RectInt Footprint(const Rect& rect, const Texture& page) {
    constexpr int kBlock = 1 << kMaxHalvings;
    const auto down = [](float v) {
        return static_cast<int>(std::floor(v / kBlock)) * kBlock - 2 * kBlock;
    };
    const auto up = [](float v) {
        return static_cast<int>(std::ceil(v / kBlock)) * kBlock + 2 * kBlock;
    };
    return RectInt::FromEdges(down(rect.x), down(rect.y), up(rect.x + rect.width),
                              up(rect.y + rect.height))
        .Intersect(page.Bounds());
}

// Leaves the page only the texels of its sprites in use; one nobody holds goes.
void Thin(Library& library, const std::string& file, Page& page) {
    const TexturePtr texture = Held(library, file);
    if (!texture) return;
    std::vector<RectInt> regions;
    page.kept.clear();
    for (const auto& [name, made] : library.made) {
        const SpritePtr sprite = made.lock();
        if (!sprite || sprite->texture() != texture) continue;
        regions.push_back(Footprint(sprite->TextureRect(), *texture));
        page.kept.insert(name);
    }
    std::erase(library.recent, texture);
    texture->KeepOnly(regions);
    page.whole = false;
}

}  // namespace

void SpriteLibrary::LetIdlePagesGo() {
    Library& library = TheLibrary();
    for (auto it = library.pages.begin(); it != library.pages.end();) {
        Page& page = it->second;
        if (page.whole && ++page.idleFrames >= kIdleFrames) Thin(library, it->first, page);
        if (Held(library, it->first)) {
            ++it;
        } else {
            it = library.pages.erase(it);
        }
    }
}

void SpriteLibrary::SetArtFolder(const std::filesystem::path& folder) {
    // Made absolute so that a later change of working directory does not move it. Nothing is
    // dropped here; the next call to Current notices the difference.
    ArtOverride() = folder.empty() ? folder : std::filesystem::absolute(folder);
}

void SpriteLibrary::SetRecentBytes(size_t bytes) {
    RecentBytes() = bytes;
}

SpritePtr SpriteLibrary::Find(std::string_view name) {
    Library& library = Current();
    if (const auto it = library.made.find(name); it != library.made.end()) {
        if (SpritePtr kept = it->second.lock()) return kept;
    }
    const auto record = library.sprites.find(name);
    if (record == library.sprites.end()) return nullptr;
    TexturePtr texture = TextureOf(library, record->second.textureFile, name);
    if (!texture) return nullptr;
    Sprite::Settings settings;
    settings.rect = record->second.rect;
    settings.pivot = record->second.pivot;
    settings.pixelsPerUnit = record->second.pixelsPerUnit;
    settings.border = record->second.border;
    settings.name = record->first;
    SpritePtr sprite = Sprite::Create(std::move(texture), std::move(settings));
    library.made.insert_or_assign(record->first, sprite);
    return sprite;
}

void SpriteLibrary::Prefetch(std::span<const std::string_view> names) {
    Library& library = Current();
    for (std::string_view name : names) {
        const auto sprite = library.sprites.find(name);
        if (sprite == library.sprites.end()) continue;
        const std::string& file = sprite->second.textureFile;
        if (Held(library, file) || library.unreadable.contains(file) ||
            library.pending.contains(file))
            continue;
        // The file is read here, where the folders are known; only the decoding moves.
        library.pending.emplace(
            file, std::async(std::launch::async,
                             [file, bytes = ReadArtFile(file), record = library.textures.at(file)] {
                                 return DecodeFile(file, bytes, record);
                             }));
    }
}

bool SpriteLibrary::Has(std::string_view name) {
    return Current().sprites.contains(name);
}

std::vector<std::string> SpriteLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, record] : Current().sprites) names.push_back(name);
    return names;
}

// Returns a copy, so the result outlives a change of art folder.
std::map<std::string, SpriteLibrary::Anchor> SpriteLibrary::Anchors(std::string_view name) {
    const Library& library = Current();
    const auto record = library.sprites.find(name);
    return record == library.sprites.end() ? std::map<std::string, Anchor>{}
                                           : record->second.anchors;
}

nlohmann::json SpriteLibrary::Meta(std::string_view name) {
    const Library& library = Current();
    const auto record = library.sprites.find(name);
    return record == library.sprites.end() ? nlohmann::json::object() : record->second.meta;
}

std::string SpriteLibrary::IndexProblem() {
    return Current().problem;
}

}  // namespace Engine
