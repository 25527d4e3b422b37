/*
 * Exercises loading content by resource path, as parsed JSON and as raw bytes, against a real
 * folder on disk. The fixture points Resources at "content" inside a temporary folder, so a file
 * can be placed inside the content folder or just beside it. Failures are checked through the
 * returned status and error text, which begins with the resource path that was asked for.
 */
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include "engine/core/StaticState.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        StaticState::ResetAll();
        Resources::SetContentFolder(content.Path() / "content");
    }
    // This body runs before the member content is destroyed, so the shared state is reset while
    // the folder object still exists.
    ~ResourcesTest() override { StaticState::ResetAll(); }

    Testing::TempFolder content;
};

TEST_F(ResourcesTest, FallsBackOnTheBuildsContentFolder) {
    // An empty path undoes the fixture's setting and brings back the folder compiled in as a
    // macro.
    Resources::SetContentFolder({});
    EXPECT_EQ(Resources::ContentFolder(), std::filesystem::path(GLAMORIA_BUILD_CONTENT));
}

TEST_F(ResourcesTest, LoadsJsonAndBytesByResourcePath) {
    content.Put("content/SingletonAssets/Game.GameConfigSO.json", R"({"speed": 2})");
    // The explicit length of 6 keeps the two bytes from the NUL onwards, which a plain C string
    // would drop.
    content.Put("content/art/dot.png", std::string("\x89PNG\0\x01", 6));

    const JsonResult json = Resources::LoadJson("SingletonAssets/Game.GameConfigSO.json");
    ASSERT_TRUE(json.Ok()) << json.error;
    EXPECT_EQ(json.value["speed"], 2);

    const ReadResult bytes = Resources::LoadBytes("art/dot.png");
    ASSERT_TRUE(bytes.Ok()) << bytes.error;
    EXPECT_EQ(bytes.Text(), std::string_view("\x89PNG\0\x01", 6));
}

TEST_F(ResourcesTest, ReportsMissingAndMalformedContentByFile) {
    content.Put("content/Levels/level_3.json", "{\n  \"nails\": [1,,2]\n}");

    const JsonResult malformed = Resources::LoadJson("Levels/level_3.json");
    ASSERT_FALSE(malformed.Ok());
    EXPECT_EQ(malformed.error.rfind("Levels/level_3.json:2:15: ", 0), 0u) << malformed.error;

    const JsonResult missing = Resources::LoadJson("Levels/level_4.json");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.error.rfind("Levels/level_4.json: no such resource in ", 0), 0u)
        << missing.error;
    EXPECT_EQ(Resources::LoadBytes("Levels/level_4.json").status, ReadStatus::Missing);

    std::filesystem::create_directories(content.Path() / "content" / "Levels" / "folder.json");
    const JsonResult folder = Resources::LoadJson("Levels/folder.json");
    EXPECT_EQ(folder.error.rfind("Levels/folder.json: ", 0), 0u) << folder.error;
    EXPECT_NE(folder.error.find("it is a folder"), std::string::npos) << folder.error;
}

TEST_F(ResourcesTest, KeepsResourcePathsInsideTheContentFolder) {
    content.Put("secret.json", "{}");
    content.Put("content/inside.json", "{}");
    // The secret.json paths lead to a file that exists, so a refusal can't be mistaken for
    // absence. The last entry is 11 characters, a NUL and an x, 13 in all, and its part before the
    // NUL names a real file.
    const std::string refused[] = {
        // Any "..", even one that would come back inside.
        "",
        "../secret.json",
        "Levels/../../secret.json",
        "Levels/../inside.json",
        "/etc/passwd",
        (content.Path() / "secret.json").string(),
        std::string("inside.json\0x", 13),
    };
    for (const std::string& path : refused) {
        const ReadResult read = Resources::LoadBytes(path);
        EXPECT_EQ(read.status, ReadStatus::Unreadable) << path;
        EXPECT_TRUE(read.bytes.empty()) << path;
        EXPECT_FALSE(Resources::LoadJson(path).Ok()) << path;
    }
    EXPECT_TRUE(Resources::LoadJson("./inside.json").Ok());
}

}  // namespace
