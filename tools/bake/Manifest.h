#pragma once
// Reads the art manifests ("*.art.json" anywhere under the art folder, in path order) and
// expands them into the pictures, colour tables and puppets to bake.
//
// Each entry may carry "each": a list of parameter sets (or a list of such lists, whose
// product is taken); every "${key}" in the entry's name, SVG file name, layer, metadata and SVG
// text is replaced by the set's value. A "<!--#include "file"-->" line in an SVG is replaced by
// that file (relative to the art folder), so shared filters and gradients live in one place.
// Entries with "generator" take their SVGs from a seeded generator of tools/art instead
// of a file, one picture per generated item ("${id}" is the item's id).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/ColorTableLayout.h"
#include "tools/bake/SpriteEntry.h"

namespace Tools::Bake {

struct ColorTableSpec {
    std::string name;
    std::string origin;
    std::vector<Engine::ColorTable::Band> bands;
};

struct PuppetSpec {
    std::string name;  // file stem: "mascot"
    std::string origin;
    nlohmann::json document;
};

struct ArtSet {
    std::vector<SpriteEntry> sprites;
    std::vector<ColorTableSpec> colorTables;
    std::vector<PuppetSpec> puppets;
    std::vector<std::filesystem::path> inputs;  // every file read, for the build's dependencies
};

// Throws std::runtime_error("file: entry: what is wrong") on bad content.
ArtSet LoadArt(const std::filesystem::path& artRoot);

// Replaces every "${key}" of `params` in `text`; an unknown "${...}" is left as it is.
std::string Substitute(const std::string& text, const std::map<std::string, std::string>& params);

}  // namespace Tools::Bake
