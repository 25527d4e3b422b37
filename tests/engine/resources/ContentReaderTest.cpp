/*
 * Checks reading typed values out of parsed JSON by path, and the messages left behind when the
 * content is wrong. A ContentReader hands out its root node, nodes lead to deeper nodes, and a
 * typed read at the end gives either the value or a fallback. Mistakes do not stop the reading:
 * they gather in the reader the node came from, so a whole file can be walked first and Ok, Errors
 * or ErrorText asked afterwards.
 */
#include "engine/core/ContentReader.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;
using nlohmann::json;

namespace {

// The values are picked to fail in distinct ways: the second nail has a string id, the third a
// number where an object belongs, big exceeds a 32-bit int and huge exceeds a float. The ratio is
// a whole number, to show that Float takes integers too.
const json kLevel = json::parse(R"({
    "number": 3, "name": "Level 3", "speed": 1.5, "ratio": 2, "locked": false,
    "big": 5000000000, "huge": 1e300,
    "nails": [{"sticker": {"id": 4}}, {"sticker": {"id": "seven"}}, {"sticker": 5}],
    "colors": {"red": 1, "blue": 2}
})");

TEST(ContentReaderTest, ReadsTypedValues) {
    ContentReader reader(kLevel, "Levels/level_3.json");
    const ContentNode root = reader.Root();
    EXPECT_EQ(root["number"].Int(), 3);
    EXPECT_EQ(root["name"].String(), "Level 3");
    EXPECT_EQ(root["speed"].Float(), 1.5f);
    EXPECT_EQ(root["ratio"].Float(), 2.0f);
    // The fallback is true, so false can only come from the content.
    EXPECT_FALSE(root["locked"].Bool(true));
    EXPECT_EQ(root["nails"].At(0)["sticker"]["id"].Int(), 4);
    // A read that brings its own fallback makes the field optional. Its absence is no mistake,
    // even several steps below the missing part, and Ok still holds at the end.
    EXPECT_EQ(root["absent"].Int(7), 7);
    EXPECT_EQ(root["absent"]["deeper"].At(3).String("none"), "none");
    EXPECT_TRUE(root["absent"]["deeper"].IsMissing());
    EXPECT_TRUE(reader.Ok()) << reader.ErrorText();
}

TEST(ContentReaderTest, NamesTheFileTheFieldAndWhatIsWrong) {
    // Holds one read and the message it must leave, without the file name. The lambdas take auto&
    // so that the list stays short.
    struct Case {
        std::function<void(const ContentNode&)> read;
        std::string error;
    };
    // The message blames the first part of the path that fails, not the end of it: with sticker
    // being 5, reading its id reports sticker. A fallback excuses a missing value but not one of
    // the wrong type, as the reads of name with Int(1) show. A mistake at the root has no path, so
    // only the file name stands before it.
    const Case cases[] = {
        {[](auto& r) { r["nails"].At(1)["sticker"]["id"].Int(); },
         "nails[1].sticker.id: expected an integer, got a string"},
        {[](auto& r) { r["nails"].At(2)["sticker"]["id"].Int(); },
         "nails[2].sticker: expected an object, got an integer"},
        {[](auto& r) { r["nails"].At(5)["sticker"]["id"].Int(); },
         "nails[5]: missing (the array has 3 elements)"},
        {[](auto& r) { r["gifts"].At(0)["id"].Int(); }, "gifts: missing"},
        {[](auto& r) { r["name"].At(0).Int(1); }, "name: expected an array, got a string"},
        {[](auto& r) { r["name"]["x"].Int(1); }, "name: expected an object, got a string"},
        {[](auto& r) { r["speed"].Int(); }, "speed: expected an integer, got a decimal number"},
        {[](auto& r) { r["speed"].String("x"); }, "speed: expected a string, got a decimal number"},
        {[](auto& r) { r["name"].Float(); }, "name: expected a number, got a string"},
        {[](auto& r) { r["number"].Bool(); }, "number: expected a boolean, got an integer"},
        {[](auto& r) { r["big"].Int(); }, "big: 5000000000 is out of range"},
        {[](auto& r) { r["huge"].Float(); }, "huge: 1e+300 is out of range"},
        {[](auto& r) { r["name"].Elements(); }, "name: expected an array, got a string"},
        {[](auto& r) { r["nails"].Members(); }, "nails: expected an object, got an array"},
        {[](auto& r) { r.At(0).Int(); }, "expected an array, got an object"},
        {[](auto& r) { r["colors"]["red"].Fail("no such colour"); }, "colors.red: no such colour"},
    };
    for (const Case& c : cases) {
        // Mistakes pile up in a reader, so each case needs a new one for ErrorText to hold its
        // message alone.
        ContentReader reader(kLevel, "Levels/level_3.json");
        c.read(reader.Root());
        EXPECT_EQ(reader.ErrorText(), "Levels/level_3.json: " + c.error);
    }
}

TEST(ContentReaderTest, GivesFallbacksAfterAMistake) {
    ContentReader reader(kLevel, "Levels/level_3.json");
    const ContentNode root = reader.Root();
    // Without a fallback a failed read gives zero or an empty list. With one it gives that value,
    // but the wrong type still counts as a mistake.
    EXPECT_EQ(root["name"].Int(), 0);
    EXPECT_EQ(root["name"].Int(9), 9);
    EXPECT_EQ(root["number"].String("dflt"), "dflt");
    EXPECT_EQ(root["gifts"].Float(), 0.0f);
    EXPECT_TRUE(root["gifts"].Elements().empty());
    EXPECT_FALSE(reader.Ok());
}

TEST(ContentReaderTest, CollectsEveryMistakeOnceInOrder) {
    ContentReader reader(kLevel, "Levels/level_3.json");
    const ContentNode root = reader.Root();
    // The missing scale has a fallback and is no mistake for the first two nails. For the third
    // both reads fail on the same sticker, which is reported once.
    for (const ContentNode& nail : root["nails"].Elements()) {
        nail["sticker"]["id"].Int();
        nail["sticker"]["scale"].Float(1.0f);
    }
    // A node below a missing array can still be used. Both reads go back to the missing gifts, so
    // they add one message between them, after those of the nails because the order is that of
    // reading.
    const ContentNode gift = root["gifts"].At(0);
    gift["id"].Int();
    gift["type"].Int();
    EXPECT_EQ(reader.Errors(), (std::vector<std::string>{
                                   "Levels/level_3.json: nails[1].sticker.id: expected an "
                                   "integer, got a string",
                                   "Levels/level_3.json: nails[2].sticker: expected an object, "
                                   "got an integer",
                                   "Levels/level_3.json: gifts: missing",
                               }));
    EXPECT_EQ(reader.ErrorText(),
              reader.Errors()[0] + "\n" + reader.Errors()[1] + "\n" + reader.Errors()[2]);
}

TEST(ContentReaderTest, WalksArraysAndObjectsWithTheirPaths) {
    ContentReader reader(kLevel, "Levels/level_3.json");
    std::vector<std::string> paths;
    for (const ContentNode& nail : reader.Root()["nails"].Elements()) paths.push_back(nail.Path());
    EXPECT_EQ(paths, (std::vector<std::string>{"nails[0]", "nails[1]", "nails[2]"}));

    std::vector<std::pair<std::string, int>> colors;
    for (const auto& [name, value] : reader.Root()["colors"].Members()) {
        EXPECT_EQ(value.Path(), "colors." + name);
        colors.emplace_back(name, value.Int());
    }
    // Members come in key order, blue before red, since json sorts the keys of an object.
    EXPECT_EQ(colors, (std::vector<std::pair<std::string, int>>{{"blue", 2}, {"red", 1}}));
    EXPECT_TRUE(reader.Ok()) << reader.ErrorText();
}

}  // namespace
