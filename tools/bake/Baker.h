#pragma once
// The art bake: draws every picture of the manifests, packs the small ones into atlases,
// writes the colour tables and the puppets, and writes the sprite index, all into the
// content folder. Rendered pictures are kept in a cache keyed by a hash of what draws
// them, so a bake only renders the pictures whose SVG, layer or size changed, and only
// rewrites the textures that hold one of them.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/Manifest.h"

namespace Tools::Bake {

struct BakeOptions {
    std::filesystem::path artRoot;   // assets/art
    std::filesystem::path outDir;    // <build>/content/Art
    std::filesystem::path cacheDir;  // <build>/art-cache
    int threads = 0;                 // 0: one per core, at most 8
    int atlasPageSize = 2048;
    int atlasMargin = 2;
};

struct BakeReport {
    int pictures = 0;  // sprites in the index, 2x variants included
    int rendered = 0;  // drawn by librsvg in this bake
    int reused = 0;    // taken from the cache
    int atlasPages = 0;
    int textures = 0;         // texture files of the bake, atlas pages included
    int texturesWritten = 0;  // of those, composed and written in this bake
    int removed = 0;          // stale files taken out of the content folder
    double seconds = 0;
};

// Throws std::runtime_error("where: what is wrong") on bad content; nothing is written
// to the content folder then.
BakeReport Bake(const BakeOptions& options);
BakeReport Bake(const ArtSet& art, const BakeOptions& options);

// FNV-1a, 64 bit: the cache key of a picture is stable across runs and machines.
uint64_t Fnv1a(const std::string& bytes, uint64_t seed = 14695981039346656037ull);

}  // namespace Tools::Bake
