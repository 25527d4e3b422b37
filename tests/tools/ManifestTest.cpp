// Reading the art manifests: parameter sets and their products, includes, generated
// families, and content errors reported as "file: entry: what is wrong".
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tests/tools/ArtFolder.h"
#include "tools/bake/Manifest.h"

namespace {

using Testing::ArtFolder;
using Testing::SquareSvg;
using Tools::Bake::LoadArt;

// Keeps the order of the set, so tests can check the order of expansion as well as the names.
std::vector<std::string> Names(const Tools::Bake::ArtSet& set) {
    std::vector<std::string> names;
    for (const auto& s : set.sprites) names.push_back(s.name);
    return names;
}

TEST(Manifest, EachListsMultiplyAndFillEveryPlaceholder) {
    ArtFolder art;
    art.Write("kit/dot.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\"><circle r=\"${r}\" "
              "fill=\"${color}\"/></svg>");
    // Two lists of two entries multiply to four sprites. The first list varies slowest, so both
    // red pictures come before the blue ones.
    art.Write("kit/kit.art.json", R"({
      "defaults": {"size": [8, 8], "atlas": "kit", "ppu": 50},
      "sprites": [{"name": "dot/${color}-${r}", "svg": "dot.svg", "meta": {"tone": "${color}"},
                   "each": [[{"color": "red"}, {"color": "blue"}], [{"r": "2"}, {"r": "3"}]]}]})");
    const auto set = LoadArt(art.Art());
    EXPECT_EQ(Names(set),
              (std::vector<std::string>{"dot/red-2", "dot/red-3", "dot/blue-2", "dot/blue-3"}));
    // The last combination, blue with 3. Placeholders must be filled in the SVG text and the
    // metadata as well as in the name, and the defaults must reach every expanded sprite.
    const auto& blue3 = set.sprites[3];
    EXPECT_NE(blue3.svg.find("r=\"3\" fill=\"blue\""), std::string::npos);
    EXPECT_EQ(blue3.meta.at("tone"), "blue");
    EXPECT_EQ(blue3.atlas, "kit");
    EXPECT_EQ(blue3.pixelsPerUnit, 50);
    // A placeholder without a value stays in the text as written, while one that occurs twice is
    // replaced both times.
    EXPECT_EQ(Tools::Bake::Substitute("${a}-${b}-${a}", {{"a", "x"}}), "x-${b}-x");
}

TEST(Manifest, IncludesAreResolvedFromTheArtFolder) {
    ArtFolder art;
    // The including picture is in a/, yet the path starts at common/: it counts from the art
    // folder's root and not from the file that includes it.
    art.Write("common/defs.svgfrag", "<linearGradient id=\"g\"/>");
    art.Write("a/pic.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><!--#include "
              "\"common/defs.svgfrag\"--></defs></svg>");
    art.Write("a/a.art.json",
              R"({"sprites": [{"name": "pic", "svg": "pic.svg", "size": [4, 4]}]})");
    const auto set = LoadArt(art.Art());
    ASSERT_EQ(set.sprites.size(), 1u);
    EXPECT_NE(set.sprites[0].svg.find("<linearGradient id=\"g\"/>"), std::string::npos);
    // The fragment is listed as an input too, although no manifest names it, because its text
    // became part of the picture.
    EXPECT_TRUE(std::find(set.inputs.begin(), set.inputs.end(),
                          art.Art() / "common/defs.svgfrag") != set.inputs.end());
}

TEST(Manifest, GeneratorsGiveOnePicturePerItemWithItsMetadata) {
    ArtFolder art;
    // There is no "each" list and no "meta" here: ${id} and the metadata come from the generator's
    // items, and "size" is passed on to become their viewBox.
    art.Write(
        "g.art.json",
        R"({"sprites": [{"name": "pattern/${id}", "generator": "sliding-patterns", "size": [64, 128]}]})");
    const auto set = LoadArt(art.Art());
    // Stops the test when too few sprites come back; the loop below would pass on an empty list
    // without checking anything.
    ASSERT_GE(set.sprites.size(), 8u);
    for (const auto& s : set.sprites) {
        EXPECT_EQ(s.meta.at("patternType"), "Move") << s.name;
        EXPECT_EQ(s.width, 64);
        EXPECT_NE(s.svg.find("viewBox=\"0 0 64 128\""), std::string::npos);
    }
}

TEST(Manifest, BadContentNamesTheFileTheEntryAndTheFault) {
    // Every manifest has one fault, and the message is matched as a substring. In the border case
    // the left and right parts add up to 3 + 3 = 6, more than the width of 4. The last manifest is
    // cut off, so no entry name is known and "manifest" takes its place.
    struct Case {
        const char* manifest;
        const char* message;
    } cases[] = {
        {R"({"sprites": [{"name": "a", "svg": "missing.svg", "size": [4, 4]}]})",
         "m.art.json: a: cannot read 'missing.svg'"},
        {R"({"sprites": [{"name": "a", "svg": "s.svg", "size": [0, 4]}]})",
         "m.art.json: a: 'size' must be"},
        {R"({"sprites": [{"name": "a", "svg": "s.svg", "size": [4, 4], "atlas": "x", "wrap": "repeat"}]})",
         "needs its own texture"},
        {R"({"sprites": [{"name": "a", "size": [4, 4]}]})",
         "give exactly one of 'svg' and 'generator'"},
        {R"({"sprites": [{"name": "a", "generator": "teapots", "size": [4, 4]}]})",
         "unknown generator 'teapots'"},
        {R"({"sprites": [{"name": "a", "svg": "s.svg", "size": [4, 4], "border": [3, 0, 3, 0]}]})",
         "'border' is larger"},
        {R"({"colorTables": [{"name": "t", "palette": "p.json"}]})",
         "m.art.json: t: colour '#12345' is not"},
        {R"({"sprites": [)", "m.art.json: manifest: does not parse"},
    };
    for (const auto& c : cases) {
        ArtFolder art;
        art.Write("s.svg", SquareSvg("#fff", 4));
        // The colour has five digits. Only the colour-table case names this file, so the other
        // cases are not affected by it.
        art.Write("p.json", R"({"bands": ["#12345"]})");
        art.Write("m.art.json", c.manifest);
        try {
            // Errors must arrive as runtime_error. ParseHex and Generate throw invalid_argument,
            // which is not a runtime_error, so faults of that kind have to be converted on the way
            // out, with file and entry added.
            LoadArt(art.Art());
            ADD_FAILURE() << "no error for " << c.manifest;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
