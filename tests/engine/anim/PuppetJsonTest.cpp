// Reading puppets: a full document, and every mistake reported where it is.
#include <gtest/gtest.h>

#include "engine/anim/PuppetJson.h"

using namespace Engine;
using nlohmann::json;

namespace {

// A valid document with something for each kind of error case to break. Red has a sprite for each
// attachment, Blue for the body alone; 'blink' states its duration and 'nod' does not. It is
// parsed anew on each call, so a caller may alter its copy.
json Minimal() {
    return json::parse(R"({
        "name": "mascot", "ppu": 100,
        "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1.5, "rotation": 10}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"},
                  {"name": "eyes", "bone": "head", "attachment": "eyes-open", "offset": [0, -3.6], "alpha": 0.5}],
        "skins": {"Red": {"body": "red/body", "eyes-open": "red/eyes", "eyes-closed": "red/shut"},
                  "Blue": {"body": "blue/body"}},
        "clips": {
            "blink": {"duration": 0.3, "loop": false,
                      "slots": {"eyes": {"attachment": [[0, "eyes-closed"], [0.1, "eyes-open"], [0.2, null]]}}},
            "nod": {"bones": {"head": {"rotation": [[0, 0], [0.5, 8]], "scaleY": [[0.25, 1.1]]}}}
        }
    })");
}

TEST(PuppetJsonTest, ReadsBonesSlotsSkinsAndClips) {
    const PuppetLoadResult result = ParsePuppet(Minimal(), "Art/puppets/file.json");
    ASSERT_TRUE(result.Ok()) << result.error;
    const PuppetData& d = *result.data;
    // The name comes from the document, not from the path, which ends in a different one.
    EXPECT_EQ(d.name, "mascot");
    ASSERT_EQ(d.bones.size(), 2u);
    // Names become indices while reading: 'root' is 0, so the head's parent is 0 and the eyes'
    // bone, 'head', is 1.
    EXPECT_EQ(d.bones[1].parent, 0);
    EXPECT_EQ(d.bones[1].position, Vector2(0, 1.5f));
    EXPECT_EQ(d.bones[1].rotation, 10);
    // The document gives no scale, and a missing one must be 1, not 0, for the bone to keep its
    // size.
    EXPECT_EQ(d.bones[0].scale, Vector2(1, 1));
    EXPECT_EQ(d.slots[1].bone, 1);
    EXPECT_EQ(d.slots[1].offset, Vector2(0, -3.6f));
    EXPECT_EQ(d.slots[1].alpha, 0.5f);
    EXPECT_EQ(d.SpriteName("Red", d.slots[1].attachment), "red/eyes");
    EXPECT_EQ(d.SpriteName("Blue", d.slots[1].attachment), "") << "not in that skin";
    EXPECT_EQ(d.InitialSkin(), "Blue") << "no default skin: the first by name";

    const PuppetClip* blink = d.FindClip("blink");
    ASSERT_NE(blink, nullptr);
    // The stated 0.3 s wins over the time of the last key, 0.2 s.
    EXPECT_FLOAT_EQ(blink->duration, 0.3f);
    ASSERT_EQ(blink->slots[0].attachment.size(), 3u);
    // Looked up by name, so the check does not depend on the order in which attachments are
    // numbered.
    EXPECT_EQ(blink->slots[0].attachment[0].attachment, d.FindAttachment("eyes-closed"));
    EXPECT_EQ(blink->slots[0].attachment[2].attachment, -1) << "null hides";
    const PuppetClip* nod = d.FindClip("nod");
    EXPECT_FLOAT_EQ(nod->duration, 0.5f) << "the last key's time";
    EXPECT_EQ(nod->bones[0].rotation.size(), 2u);
    EXPECT_EQ(nod->bones[0].scaleY[0].value, 1.1f);
    // A channel that the document does not mention stays empty rather than getting a key of its
    // own.
    EXPECT_TRUE(nod->bones[0].x.empty());
    EXPECT_EQ(d.FindClip("wave"), nullptr);
}

TEST(PuppetJsonTest, ReportsEveryMistakeWithItsField) {
    struct Case {
        const char* what;
        const char* pointer;  // JSON pointer of the value to replace
        json value;
        const char* error;
    };
    // The value changed is not always the one blamed. Moving the first key to time 2 is reported
    // on the second, whose 0.5 now comes too early. A time of -0.5 after a key at 0 is out of
    // order as well, but the report is about its sign.
    const Case cases[] = {
        {"parent listed later", "/bones/0/parent", "head",
         "f.json: bones[0].parent: 'head' is not a bone listed before"},
        {"two bones of one name", "/bones/1/name", "root",
         "f.json: bones[1].name: another bone has this name"},
        {"slot on no bone", "/slots/0/bone", "tail", "f.json: slots[0].bone: 'tail' is not a bone"},
        {"slot without an attachment", "/slots/0", json{{"name", "body"}, {"bone", "root"}},
         "f.json: slots[0].attachment: missing"},
        {"offset of one number", "/slots/1/offset", json::array({1}),
         "f.json: slots[1].offset: is not [x, y]"},
        {"key without a value", "/clips/nod/bones/head/rotation/1", json::array({0.5}),
         "f.json: clips.nod.bones.head.rotation[1]: is not [time, value]"},
        {"negative time", "/clips/nod/bones/head/rotation/1/0", -0.5,
         "f.json: clips.nod.bones.head.rotation[1][0]: must not be negative"},
        {"keys out of order", "/clips/nod/bones/head/rotation/0/0", 2,
         "f.json: clips.nod.bones.head.rotation[1][0]: comes before the key above"},
        {"clip on an unknown bone", "/clips/nod/bones", json{{"tail", json::object()}},
         "f.json: clips.nod.bones: 'tail' is not a bone"},
        {"clip on an unknown slot", "/clips/blink/slots", json{{"ears", json::object()}},
         "f.json: clips.blink.slots: 'ears' is not a slot"},
        {"attachment not a name", "/clips/blink/slots/eyes/attachment/0/1", 3,
         "f.json: clips.blink.slots.eyes.attachment[0][1]"},
        {"no bones", "/bones", json::array(), "f.json: bones: the puppet has no bone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case breaks a fresh document, so there is one mistake at a time and none carries
        // over to the next.
        json doc = Minimal();
        // Indexing with a JSON pointer replaces the value, or adds it where there was none, as for
        // the parent of 'root'.
        doc[json::json_pointer(c.pointer)] = c.value;
        const PuppetLoadResult result = ParsePuppet(doc, "f.json");
        EXPECT_FALSE(result.Ok());
        // Searched for rather than compared whole, so the error may say more. The case of an
        // attachment that is not a name gives only the place and leaves the wording open.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST(PuppetJsonTest, MissingFileIsAnError) {
    const PuppetLoadResult result = LoadPuppet("Art/puppets/no-such-puppet.json");
    EXPECT_FALSE(result.Ok());
    // The error has to name the file, since there is no field to point to.
    EXPECT_NE(result.error.find("no-such-puppet"), std::string::npos);
}

}  // namespace
