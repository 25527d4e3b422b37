// The bake: repeatable to the byte, sprite metadata that reads back as declared, and
// incremental (only what changed is drawn and written again).
#include <gtest/gtest.h>

#include <map>

#include "tests/tools/ArtFolder.h"
#include "tools/bake/Files.h"
#include "tools/bake/Image.h"
#include "tools/bake/SpriteIndex.h"

namespace {

namespace fs = std::filesystem;
using Testing::ArtFolder;
using Testing::SquareSvg;
using Tools::Bake::ReadSpriteIndex;

// GoogleTest builds a new fixture for each test, so each one bakes in an art folder of its own and
// finds no cache left by another. The sources below cover one trait each: trimming, a 2x copy, a
// border, a separate repeating texture, a colour table and a puppet.
class Bake : public ::testing::Test {
protected:
    void SetUp() override {
        // The inset of 8 leaves a drawn square of 32 - 2 * 8 = 16 texels in the middle of the
        // canvas, which gives trimming a known result.
        art.Write("a/red.svg", SquareSvg("#ff0000", 32, 8));
        art.Write("a/blue.svg", SquareSvg("#0000ff", 32));
        art.Write("a/panel.svg", SquareSvg("#00ff00", 48));
        art.Write("a/tile.svg", SquareSvg("#ffffff", 16));
        art.Write("a/palette.json", R"({"bands": ["#ff0000", ["#000000", "#ffffff"]]})");
        // The puppet's skin names the sprite kit/red, so that name has to stay in the manifest
        // below for the puppet to bake.
        art.Write(
            "a/puppet.json",
            R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "body"}],
                                       "skins": {"default": {"body": "kit/red"}}, "clips": {}})");
        // The defaults put the sprites in the kit atlas at 32 pixels per unit. The tile overrides
        // its atlas and ends up as textures/tile.png, which lets the tests follow one texture that
        // no other sprite shares.
        art.Write("a/a.art.json", R"({
          "defaults": {"atlas": "kit", "ppu": 32},
          "sprites": [
            {"name": "kit/red", "svg": "red.svg", "size": [32, 32], "trim": true, "pivot": [0.5, 0],
             "anchors": {"tip": [16, 8, 15]}},
            {"name": "kit/blue", "svg": "blue.svg", "size": [32, 32], "2x": true},
            {"name": "kit/panel", "svg": "panel.svg", "size": [48, 48], "border": [10, 12, 14, 16]},
            {"name": "tile", "svg": "tile.svg", "size": [16, 16], "atlas": "", "wrap": "repeat"}
          ],
          "colorTables": [{"name": "table", "palette": "palette.json"}],
          "puppets": ["puppet.json"]})");
    }

    // The keys are relative to `dir`, so the contents of two differently named folders can be
    // compared directly. The cache folder stands beside the content folder, not in it, and so is
    // not listed.
    std::map<fs::path, std::string> Files(const fs::path& dir) const {
        std::map<fs::path, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file())
                files[fs::relative(e.path(), dir)] = *Tools::Bake::ReadFile(e.path());
        return files;
    }

    ArtFolder art;
};

TEST_F(Bake, SameSourcesGiveTheSameBytes) {
    // Each name has its own output and cache folder, so the second bake draws everything anew
    // instead of reusing what the first one drew.
    art.Bake("first");
    art.Bake("second");
    const auto first = Files(art.Content("first")), second = Files(art.Content("second"));
    EXPECT_EQ(first.size(), 6u);  // index, atlas at 1x and 2x, tile, table, puppet
    EXPECT_EQ(first, second);
}

TEST_F(Bake, MetadataReadsBackAsDeclared) {
    const auto report = art.Bake();
    EXPECT_EQ(report.pictures, 6);  // red, blue, blue@2x, panel, tile, table
    const auto index = ReadSpriteIndex(art.Content() / "sprites.json");

    const auto& red = index.sprites.at("kit/red");
    EXPECT_EQ(red.rect.w, 16);  // trimmed from 32 to the drawn 16 x 16
    EXPECT_EQ(red.rect.h, 16);
    // The canvas's bottom centre, 8 texels below and 8 right of the trimmed square's corner.
    EXPECT_DOUBLE_EQ(red.pivot[0], 0.5);
    // The pivot is a fraction of the trimmed square, measured from its bottom: (0 - 8) / 16 =
    // -0.5. Trimming can therefore push it outside 0..1.
    EXPECT_DOUBLE_EQ(red.pivot[1], -0.5);
    EXPECT_DOUBLE_EQ(red.pixelsPerUnit, 32);
    // The manifest gives the anchor in canvas texels from the top left, and the index gives it in
    // units from the pivot. Across, (16 - 16) / 32 = 0; upwards, 8 from the top is 32 - 8 = 24
    // from the bottom, and 24 / 32 = 0.75.
    EXPECT_DOUBLE_EQ(red.anchors.at("tip").position[0], 0);
    EXPECT_DOUBLE_EQ(red.anchors.at("tip").position[1], 0.75);  // 24 texels above the pivot
    EXPECT_DOUBLE_EQ(red.anchors.at("tip").rotation, 15);

    // The 2x copy is a sprite of its own under a suffixed name. Pixels and pixels per unit double
    // together, so it keeps the size of the plain one: 64 / 64 = 32 / 32 = 1 unit.
    const auto& blue2 = index.sprites.at("kit/blue@2x");
    EXPECT_EQ(blue2.rect.w, 64);
    EXPECT_DOUBLE_EQ(blue2.pixelsPerUnit, 64);
    EXPECT_EQ(index.sprites.at("kit/panel").border, (std::array<int, 4>{10, 12, 14, 16}));
    EXPECT_EQ(index.textures.at("textures/tile.png").wrap, "repeat");
    // The colour table is listed as a sprite too, and its rectangle covers the full 256 x 512
    // image.
    EXPECT_EQ(index.sprites.at("table").rect, (Tools::Bake::PixelRect{0, 0, 256, 512}));

    // The pixels are where the index says, in the colours drawn.
    const auto atlas = Tools::Bake::Image::ReadPng(art.Content() / red.texture);
    ASSERT_TRUE(atlas);
    // Three texels in from the corner is well inside the 16 x 16 square, clear of any blending
    // along its edge.
    const uint8_t* p = atlas->Pixel(red.rect.x + 3, red.rect.y + 3);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 255);
    EXPECT_TRUE(fs::exists(art.Content() / "puppets/puppet.json"));
}

TEST_F(Bake, OnlyChangedPicturesAreDrawnAndWrittenAgain) {
    const auto first = art.Bake();
    // The five drawings are red, blue, blue@2x, panel and tile. The colour table counts among the
    // report's pictures but not among those rendered.
    EXPECT_EQ(first.rendered, 5);
    EXPECT_EQ(first.reused, 0);

    // The same default name means the same cache folder, which is what lets this bake reuse all
    // five.
    const auto again = art.Bake();
    EXPECT_EQ(again.rendered, 0);
    EXPECT_EQ(again.reused, 5);
    EXPECT_EQ(again.texturesWritten, 0);

    // Taken before the edit and compared after the bake: equal bytes would not show whether the
    // tile had been written again, but an unchanged time does.
    const auto tileBefore = fs::last_write_time(art.Content() / "textures/tile.png");
    // Red and panel share the 1x atlas page with blue, so that page is rebuilt with their drawings
    // from the cache, and only blue's two sizes are rendered.
    art.Write("a/blue.svg", SquareSvg("#00ffff", 32));
    const auto changed = art.Bake();
    EXPECT_EQ(changed.rendered, 2);         // blue and blue@2x
    EXPECT_EQ(changed.texturesWritten, 2);  // the two atlas pages that hold them
    EXPECT_EQ(fs::last_write_time(art.Content() / "textures/tile.png"), tileBefore);
}

TEST_F(Bake, ARemovedPictureLeavesNoStaleFile) {
    art.Bake();
    ASSERT_TRUE(fs::exists(art.Content() / "textures/tile.png"));
    // Only the manifest changes; the SVGs stay in the art folder. An output goes when nothing
    // declares it any more, even though its source is still there.
    art.Write(
        "a/a.art.json",
        R"({"sprites": [{"name": "kit/red", "svg": "red.svg", "size": [32, 32], "atlas": "kit"}]})");
    const auto report = art.Bake();
    EXPECT_FALSE(fs::exists(art.Content() / "textures/tile.png"));
    EXPECT_FALSE(fs::exists(art.Content() / "puppets/puppet.json"));
    // The tile, the colour table and the puppet are no longer declared, hence at least three; how
    // many atlas pages go as well is left open.
    EXPECT_GE(report.removed, 3);
    EXPECT_EQ(ReadSpriteIndex(art.Content() / "sprites.json").sprites.size(), 1u);
}

// Each case spoils one file of otherwise good art, and the error has to name the sprite at fault
// or the missing one.
TEST_F(Bake, BrokenArtFailsWithItsNameAndWritesNothing) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"a/blue.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect",
         "a/a.art.json: kit/blue: SVG does not parse"},
        {"a/red.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\"/>",
         "kit/red: draws nothing"},
        {"a/puppet.json", R"({"skins": {"default": {"body": "kit/green"}}})",
         "no baked sprite \"kit/green\""},
    };
    // A new folder for each case, filled from the fixture's good sources, so that no earlier bake
    // can have left an index there and no case inherits another's broken file.
    for (const auto& c : cases) {
        ArtFolder broken;
        for (const char* f : {"a/red.svg", "a/blue.svg", "a/panel.svg", "a/tile.svg",
                              "a/palette.json", "a/puppet.json", "a/a.art.json"})
            broken.Write(f, *Tools::Bake::ReadFile(art.Art() / f));
        // This must follow the copying, since it overwrites the good file of the same name.
        broken.Write(c.file, c.text);
        try {
            broken.Bake();
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const std::runtime_error& e) {
            // Looks for a part of the message only, so the bake may put more around it; on failure
            // the whole message is printed.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::exists(broken.Content() / "sprites.json")) << c.file;
    }
}

TEST(BakeNames, NamesThatCouldLeaveTheContentFolderAreRefused) {
    // In turn: a step upwards, an empty segment, an absolute path, a trailing slash, a dot, a
    // space, and a scale suffix, which the bake itself adds for 2x copies.
    for (const char* name : {"../up", "a//b", "/root", "a/", "dot.png", "sp ace", "a/b@3x"}) {
        ArtFolder art;
        // The picture is valid, which leaves the name as the only reason for the bake to throw.
        art.Write("s.svg", SquareSvg("#fff", 4));
        art.Write("m.art.json", std::string(R"({"sprites": [{"name": ")") + name +
                                    R"(", "svg": "s.svg", "size": [4, 4]}]})");
        EXPECT_THROW(art.Bake(), std::runtime_error) << name;
        EXPECT_FALSE(fs::exists(art.Content() / "sprites.json")) << name;
    }
}

// The fields get values that differ from one another, so one that is dropped or swapped on the way
// through JSON makes the comparison fail.
TEST(SpriteIndex, WritesAndReadsBackEveryField) {
    Tools::Bake::SpriteIndex index;
    index.textures["atlas/ui_0.png"] = {512, 256, "clamp"};
    Tools::Bake::SpriteRecord s;
    s.texture = "atlas/ui_0.png";
    s.rect = {2, 4, 60, 30};
    s.pivot = {0.25, 0.75};
    s.pixelsPerUnit = 128;
    s.border = {1, 2, 3, 4};
    s.anchors["nail0"] = {{0.5, -1.25}, 42};
    s.meta = {{"patternType", "Move"}};
    index.sprites["ui/button"] = s;
    EXPECT_EQ(Tools::Bake::SpriteIndexFromJson(Tools::Bake::ToJson(index)), index);

    // Only the sprite's reference changes while the texture list stays, so the error comes from a
    // sprite that names an unlisted texture.
    auto broken = Tools::Bake::ToJson(index);
    broken["sprites"]["ui/button"]["texture"] = "atlas/none.png";
    EXPECT_THROW(Tools::Bake::SpriteIndexFromJson(broken), std::runtime_error);
}

}  // namespace
