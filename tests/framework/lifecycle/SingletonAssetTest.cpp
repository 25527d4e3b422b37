/*
 * Checks assets that exist once per type and are read from a JSON file on first use. The fixture
 * points the asset source at a temporary folder, tests write or delete files there, and Instance()
 * finds the file by the type's full name and passes the parsed document to the type's Load. A
 * failure gives null and logged errors instead of an exception, and it is not remembered, so a
 * later call can succeed.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/ContentError.h"
#include "framework/lifecycle/AssetSource.h"
#include "framework/lifecycle/SingletonAsset.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

class ConfigSO : public SingletonAsset<ConfigSO> {
public:
    static constexpr std::string_view kFullTypeName = "Testing.ConfigSO";

    // Reports bad content by throwing; Instance() catches it and logs the text behind the file
    // name. A missing key and a value of another type, such as the string "many", end in the same
    // message.
    static std::unique_ptr<ConfigSO> Load(const nlohmann::json& document) {
        auto config = std::make_unique<ConfigSO>();
        const auto level = document.find("maxLevel");
        if (level == document.end() || !level->is_number_integer()) {
            throw std::runtime_error("maxLevel: missing or not an integer");
        }
        config->maxLevel = level->get<int>();
        return config;
    }

    int maxLevel = 0;
};

class SingletonAssetTest : public Testing::TestWorld {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    // The folder must exist before a test writes its file.
    SingletonAssetTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("glamoria-assets-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_ / "SingletonAssets");
        AssetSource::SetFolder(folder_);
    }
    ~SingletonAssetTest() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path File() const {
        return folder_ / "SingletonAssets" / "Testing.ConfigSO.json";
    }
    void Write(const std::string& text) const { std::ofstream(File()) << text; }

    std::filesystem::path folder_;
};

TEST_F(SingletonAssetTest, LoadsFromTheFolderAndTypeNamePathOnceAndKeepsIt) {
    EXPECT_EQ(ConfigSO::ResourcePath(), "SingletonAssets/Testing.ConfigSO");
    Write(R"({"maxLevel": 40})");
    ConfigSO* config = ConfigSO::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->maxLevel, 40);

    // With the file gone, a second read would fail, so getting the same pointer proves that the
    // loaded object is kept.
    std::filesystem::remove(File());
    EXPECT_EQ(ConfigSO::Instance(), config) << "a loaded asset stays loaded";
}

TEST_F(SingletonAssetTest, MissingOrBadContentGivesNoneWithAMessage) {
    struct Case {
        const char* content;  // nullptr: no file
        std::string message;  // how the one error line starts
    };
    const std::string file = "SingletonAssets/Testing.ConfigSO.json";
    const Case cases[] = {
        {nullptr, file + ": no such resource"},
        {"{ not json", file + ":1:"},
        {R"({"maxLevel": "many"})", file + ": maxLevel: missing or not an integer"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case wrote; removing a file that isn't there is no error.
        std::filesystem::remove(File());
        if (c.content) Write(c.content);
        Testing::LogCapture log;
        EXPECT_EQ(ConfigSO::Instance(), nullptr);
        ASSERT_EQ(log.Errors().size(), 1u);
        // Only the start is compared, because the text after the line number comes from the JSON
        // parser.
        EXPECT_THAT(log.Errors()[0], ::testing::StartsWith(c.message));
    }
    Write(R"({"maxLevel": 3})");
    ASSERT_NE(ConfigSO::Instance(), nullptr) << "a missing asset is looked for again";
    EXPECT_EQ(ConfigSO::Instance()->maxLevel, 3);
}

class ContentConfigSO : public SingletonAsset<ContentConfigSO> {
public:
    static constexpr std::string_view kFullTypeName = "Testing.ContentConfigSO";
    static std::unique_ptr<ContentConfigSO> Load(const nlohmann::json&) {
        throw Engine::ContentError({"a.json: x: wrong", "b.json: y: missing"});
    }
};

TEST_F(SingletonAssetTest, ContentErrorsAreLoggedLineByLineAsTheyStand) {
    // An empty object is valid JSON, so parsing succeeds and the failure comes from Load itself.
    std::ofstream(folder_ / "SingletonAssets" / "Testing.ContentConfigSO.json") << "{}";
    Testing::LogCapture log;
    EXPECT_EQ(ContentConfigSO::Instance(), nullptr);
    // Unlike other exceptions, a content error already names the file in each of its lines, so no
    // prefix is added and two problems give two log entries.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"a.json: x: wrong", "b.json: y: missing"}));
}

}  // namespace
