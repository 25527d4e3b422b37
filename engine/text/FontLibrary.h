#pragma once
// The world's fonts and their glyph cache. Fonts are loaded once per path and kept for
// the world's life. The default family is Quicksand, the rounded font the setup script
// installs; its folder can be changed for platforms that bundle the files.
#include <map>
#include <string>
#include <utility>

#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"

namespace Engine {

class World;

enum class FontWeight { Light, Regular, Medium, Bold };

class FontLibrary {
public:
    static constexpr const char* kDefaultFontFolder = "/usr/share/fonts/truetype/quicksand";

    explicit FontLibrary(World& world);

    // The current world's library.
    static FontLibrary& Current();

    // Null when the file cannot be read (logged once per path).
    FontPtr Load(const std::string& path);
    // Quicksand-<Weight>.ttf from the default font folder.
    FontPtr DefaultFont(FontWeight weight = FontWeight::Regular);
    const std::string& DefaultFontFolder() const { return folder_; }
    void SetDefaultFontFolder(std::string folder) { folder_ = std::move(folder); }

    GlyphCache& Glyphs() { return glyphs_; }

private:
    std::string folder_ = kDefaultFontFolder;
    std::map<std::string, FontPtr> fonts_;  // null entries remember failed paths
    GlyphCache glyphs_;
};

}  // namespace Engine
