// Reading puppets: a full document, and every mistake reported where it is.
#include <gtest/gtest.h>

#include "engine/anim/PuppetJson.h"

using namespace Engine;
using nlohmann::json;

namespace {

json Minimal() {
    return json::parse(R"({
        "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1.5, "rotation": 10}],
        "parts": [{"name": "body", "bone": "root"}, {"name": "eyes", "bone": "head", "sprite": "eyes_open"}],
        "skins": {"red": {"body": "mascot/red/body", "eyes_open": "mascot/red/eyes"},
                  "default": {"eyes_closed": "mascot/shut"}},
        "mix": 0.2,
        "clips": {
            "blink": {"parts": {"eyes": {"sprite": [{"time": 0, "sprite": "eyes_closed"},
                                                     {"time": 0.1, "sprite": "eyes_open"}]}}},
            "nod": {"duration": 2, "bones": {"head": {"rotate": [{"time": 0, "value": 0},
                                                                  {"time": 0.5, "value": 8, "curve": "smooth"}]}}}
        }
    })");
}

TEST(PuppetJsonTest, ReadsBonesPartsSkinsAndClips) {
    const PuppetLoadResult result = ParsePuppet(Minimal(), "puppets/mascot.json");
    ASSERT_TRUE(result.Ok()) << result.error;
    const PuppetData& d = *result.data;
    EXPECT_EQ(d.name, "mascot");
    ASSERT_EQ(d.bones.size(), 2u);
    EXPECT_EQ(d.bones[1].parent, 0);
    EXPECT_EQ(d.bones[1].position, Vector2(0, 1.5f));
    EXPECT_EQ(d.bones[1].rotation, 10);
    EXPECT_EQ(d.parts[1].bone, 1);
    EXPECT_EQ(d.SpriteName("red", d.parts[0].sprite), "mascot/red/body")
        << "a part's own name is its key";
    EXPECT_EQ(d.SpriteName("red", d.parts[1].sprite), "mascot/red/eyes");
    EXPECT_EQ(d.SpriteName("red", d.FindSpriteKey("eyes_closed")), "mascot/shut")
        << "from the default skin";
    EXPECT_EQ(d.SpriteName("blue", d.parts[0].sprite), "");
    EXPECT_FLOAT_EQ(d.mix, 0.2f);
    ASSERT_NE(d.FindClip("blink"), nullptr);
    EXPECT_FLOAT_EQ(d.FindClip("blink")->duration, 0.1f) << "the last key's time";
    EXPECT_FLOAT_EQ(d.FindClip("nod")->duration, 2) << "as written";
    EXPECT_EQ(d.FindClip("nod")->bones[0].rotate[1].curve, KeyCurve::Smooth);
    EXPECT_EQ(d.FindClip("wave"), nullptr);
}

TEST(PuppetJsonTest, ReportsEveryMistakeWithItsField) {
    struct Case {
        const char* what;
        const char* pointer;  // JSON pointer of the value to replace
        json value;
        const char* error;
    };
    const Case cases[] = {
        {"parent listed later", "/bones/0/parent", "head",
         "f.json: bones[0].parent: 'head' is not a bone listed before"},
        {"two bones of one name", "/bones/1/name", "root",
         "f.json: bones[1].name: another bone has this name"},
        {"part on no bone", "/parts/0/bone", "tail", "f.json: parts[0].bone: 'tail' is not a bone"},
        {"part without a bone", "/parts/0", json{{"name", "body"}},
         "f.json: parts[0].bone: missing"},
        {"unknown curve", "/clips/nod/bones/head/rotate/1/curve", "bouncy",
         "f.json: clips.nod.bones.head.rotate[1].curve: 'bouncy' is not linear, stepped or smooth"},
        {"negative time", "/clips/nod/bones/head/rotate/1/time", -0.5,
         "f.json: clips.nod.bones.head.rotate[1].time: must not be negative"},
        {"clip on an unknown bone", "/clips/nod/bones", json{{"tail", json::object()}},
         "f.json: clips.nod.bones: 'tail' is not a bone"},
        {"clip on an unknown part", "/clips/blink/parts", json{{"ears", json::object()}},
         "f.json: clips.blink.parts: 'ears' is not a part"},
        {"negative mix", "/mix", -1, "f.json: mix: must not be negative"},
        {"no bones", "/bones", json::array(), "f.json: bones: the puppet has no bone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = Minimal();
        doc[json::json_pointer(c.pointer)] = c.value;
        const PuppetLoadResult result = ParsePuppet(doc, "f.json");
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST(PuppetJsonTest, KeysMustRunForwardInTime) {
    json doc = Minimal();
    doc["clips"]["nod"]["bones"]["head"]["rotate"][1]["time"] = 0;
    doc["clips"]["nod"]["bones"]["head"]["rotate"][0]["time"] = 1;
    const PuppetLoadResult result = ParsePuppet(doc, "f.json");
    EXPECT_NE(result.error.find("rotate[1].time: comes before the key above"), std::string::npos)
        << result.error;
}

TEST(PuppetJsonTest, MissingFileIsAnError) {
    const PuppetLoadResult result = LoadPuppet("puppets/no-such-puppet.json");
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("no-such-puppet"), std::string::npos);
}

}  // namespace
