// The game's own bake: every picture family the catalogs and scenes refer to is there,
// in the numbers the game needs, with the metadata the scenes read.
#include <gtest/gtest.h>

#include <set>

#include "tools/bake/Files.h"
#include "tools/bake/Image.h"
#include "tools/bake/SpriteIndex.h"

namespace {

namespace fs = std::filesystem;
using Tools::Bake::SpriteIndex;

// Reads the index on the first call and returns the same object afterwards, so all the tests here
// share one parse. The art has to be baked into the content folder before they run.
const SpriteIndex& Baked() {
    static const SpriteIndex index =
        Tools::Bake::ReadSpriteIndex(fs::path(GLAMORIA_ART_CONTENT_DIR) / "sprites.json");
    return index;
}

// Counts pictures rather than files: a name and its "@2x" twin count once unless with2x is set.
// End the prefix with a slash, or it also matches longer family names.
int CountPrefix(const std::string& prefix, bool with2x = false) {
    int n = 0;
    for (const auto& [name, s] : Baked().sprites)
        if (name.starts_with(prefix) && (with2x || !name.ends_with("@2x"))) ++n;
    return n;
}

bool Has(const std::string& name) {
    return Baked().sprites.contains(name);
}

TEST(ArtContent, NailsPolishAndColourTables) {
    for (const char* shape : {"round", "square", "squoval", "almond", "stiletto", "coffin"})
        EXPECT_TRUE(Has(std::string("nail/mask/") + shape)) << shape;
    EXPECT_GE(CountPrefix("toenail/mask/"), 4);
    for (const char* name : {"nail/shape",
                             "toenail/shape",
                             "nail/shadow",
                             "nail/shine",
                             "nail/target",
                             "polish/texture/textureSolid",
                             "polish/texture/textureGradient",
                             "polish/texture/textureGlitter",
                             "polish/texture/textureSolidDefault",
                             "polish/texture/textureGradientDefault",
                             "polish/texture/textureGlitterDefault",
                             "polish/fill/solid",
                             "polish/fill/gradient",
                             "polish/fill/glitter",
                             "polish/solidColor",
                             "polish/gradientColor",
                             "brush/tip-solid",
                             "brush/tip-gradient",
                             "brush/tip-glitter",
                             "brush/eraser",
                             "brush/handle"})
        EXPECT_TRUE(Has(name)) << name;
    // The expectations above don't stop the test, so if this sprite is missing, at() throws and
    // gtest reports that as the failure. The exact rectangle is fixed here, so moving the sprite
    // within its texture or trimming it fails too.
    EXPECT_EQ(Baked().sprites.at("polish/solidColor").rect,
              (Tools::Bake::PixelRect{0, 0, 256, 512}));
    EXPECT_GE(Baked().sprites.at("polish/solidColor").meta.at("bands").get<int>(), 40);
}

// Finds the skins by their "/main" pictures, then demands of each one five nail anchors and five
// pictures of single fingers or toes. A new skin is therefore checked without being listed here.
TEST(ArtContent, HandsAndFeetCarryTheirNailBeds) {
    for (const std::string kind : {"hand", "foot"}) {
        std::set<std::string> skins;
        // Names ending in "@2x" don't end in "/main", so double-size copies are not taken for
        // extra skins.
        for (const auto& [name, s] : Baked().sprites)
            if (name.starts_with(kind + "/") && name.ends_with("/main")) skins.insert(name);
        EXPECT_GE(skins.size(), 4u) << kind;
        for (const auto& main : skins) {
            const auto& s = Baked().sprites.at(main);
            for (int i = 0; i < 5; ++i) {
                EXPECT_TRUE(s.anchors.contains("nail" + std::to_string(i))) << main;
                // Cutting four characters removes "main" but keeps the slash: "hand/a/main"
                // becomes "hand/a/finger0" to "hand/a/finger4", and "foot/a/main" becomes
                // "foot/a/toe0" and so on.
                const std::string single = main.substr(0, main.size() - 4) +
                                           (kind == "hand" ? "finger" : "toe") + std::to_string(i);
                EXPECT_TRUE(Has(single)) << single;
            }
        }
    }
}

TEST(ArtContent, ItemFamiliesAreLargeEnough) {
    EXPECT_GE(CountPrefix("pattern/"), 30);
    int sliding = 0;
    for (const auto& [name, s] : Baked().sprites)
        if (name.starts_with("pattern/")) {
            EXPECT_TRUE(s.meta.contains("patternType")) << name;
            // The comparison adds 1 for a match. value() returns its default when the key is
            // missing, so such a pattern is reported by the check above instead of ending the test
            // with an exception.
            sliding += s.meta.value("patternType", "") == "Move";
            // Wrapping is a property of the texture, so the sprite's texture name is looked up
            // first. Every pattern must repeat, not only those that slide.
            EXPECT_EQ(Baked().textures.at(s.texture).wrap, "repeat") << name;
        }
    EXPECT_GE(sliding, 8);
    EXPECT_GE(CountPrefix("sticker/"), 72);
}

TEST(ArtContent, ScenesHaveTheirPictures) {
    EXPECT_GE(CountPrefix("bg/ingame/"), 6);
    // An exact count, unlike the minimums around it: adding or removing a map means changing this
    // number.
    EXPECT_EQ(CountPrefix("bg/map/"), 5);
    EXPECT_GE(CountPrefix("board/bg/"), 6);
    for (const char* name : {"board/cell-locked",
                             "board/cell-unlocked",
                             "home/level-panel",
                             "home/design-level",
                             "home/design-free-design",
                             "home/design-collection",
                             "home/center-button",
                             "loading/bg",
                             "loading/bar-frame",
                             "loading/bar-fill",
                             "cover/iris",
                             "cover/bg",
                             "cover/label",
                             "ui/hand-point",
                             "ui/spotlight",
                             "ui/flash",
                             "ui/dimmer",
                             "ui/panel/popup",
                             "app/icon",
                             "fx/finger-glow",
                             "fx/rays",
                             "fx/link-ring"})
        EXPECT_TRUE(Has(name)) << name;
    // Five steps in two looks make ten tab pictures, such as "ui/tab/paint-red".
    for (const char* step : {"paint", "pattern", "sticker", "icon", "finish"})
        for (const char* look : {"red", "green"})
            EXPECT_TRUE(Has(std::string("ui/tab/") + step + "-" + look)) << step << look;
    EXPECT_EQ(Baked().textures.at(Baked().sprites.at("cover/bg").texture).wrap, "repeat");
    // One side other than zero is enough to pass; only a border of four zeros fails.
    EXPECT_NE(Baked().sprites.at("ui/panel/popup").border, (std::array<int, 4>{0, 0, 0, 0}));
}

// Any map may stand next to any other in the endless row, so every map's left edge must
// match every map's right edge.
TEST(ArtContent, HomeMapsJoinWithoutASeam) {
    // All maps are loaded before comparing, because each is checked against every other and
    // against itself, in both orders: five maps make 25 pairs. Every seventh row is sampled, and
    // each colour channel may differ by up to 6, so 100 beside 106 passes and 100 beside 107
    // fails.
    std::vector<Tools::Bake::Image> maps;
    for (const auto& [name, s] : Baked().sprites)
        if (name.starts_with("bg/map/")) {
            // The whole texture is read and the sprite's rectangle is not applied, so the columns
            // compared below are the edges of the texture file.
            auto image =
                Tools::Bake::Image::ReadPng(fs::path(GLAMORIA_ART_CONTENT_DIR) / s.texture);
            // Stops the test here, since the image is dereferenced on the next line.
            ASSERT_TRUE(image) << name;
            maps.push_back(std::move(*image));
        }
    for (const auto& left : maps)
        for (const auto& right : maps)
            for (int y = 0; y < left.Height(); y += 7)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(left.Pixel(left.Width() - 1, y)[c], right.Pixel(0, y)[c], 6)
                        << "row " << y;
}

// Clips and skins are looked up by exact name as keys in each puppet's JSON file, so renaming one
// in the art fails here. Extra clips or skins in the file are ignored.
TEST(ArtContent, PuppetsHaveTheClipsAndSkinsTheScenesPlay) {
    struct Case {
        const char* puppet;
        std::vector<std::string> clips, skins;
    } cases[] = {
        {"mascot",
         {"fr_idle", "fr_happy", "blinkeyes_laugh", "fr_wrong", "closeeyes", "blinkyeyes", "idle",
          "idle_waving"},
         {"Red", "Blue"}},
        {"giftbox", {"jump-shaking", "openbox", "dw"}, {"1"}},
        {"loader", {"appear_2", "idle", "cloud"}, {}},
        {"twist", {"rotation"}, {}},
    };
    for (const auto& c : cases) {
        const auto text = Tools::Bake::ReadFile(fs::path(GLAMORIA_ART_CONTENT_DIR) / "puppets" /
                                                (std::string(c.puppet) + ".json"));
        // Without the text there is nothing to parse, so a missing file ends the whole test and
        // the puppets after it are not checked.
        ASSERT_TRUE(text) << c.puppet;
        const auto doc = nlohmann::json::parse(*text);
        for (const auto& clip : c.clips)
            EXPECT_TRUE(doc.at("clips").contains(clip)) << c.puppet << " " << clip;
        // With an empty skin list the loop body never runs, so the "skins" entry is not even
        // looked up for the loader and twist puppets.
        for (const auto& skin : c.skins)
            EXPECT_TRUE(doc.at("skins").contains(skin)) << c.puppet << " " << skin;
    }
}

}  // namespace
