/*
 * Runs the content tool's commands inside the test process and checks their exit code and what
 * they print: 0 for success, 1 for problems in the content, 2 for a wrong command line. Most tests
 * go through one helper that points the tool at the shipped baked art and keeps the output of the
 * latest run only. Tests that edit content first copy the shipped JSON into a temporary folder and
 * pass that as the assets, so the shipped files stay as they are.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/WholeFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"
#include "tests/tools/content/ShippedContent.h"
#include "tools/content/Commands.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class ContentToolTest : public Testing::TestWorld {
protected:
    // Runs the tool on `assets` (the shipped JSON when empty) with this build's bake.
    int Run(std::vector<std::string> args, const std::filesystem::path& assets = {}) {
        // Drops the text of the previous run; a test that runs several commands then checks each
        // one's output alone.
        out.str({});
        err.str({});
        // The folder options go ahead of the command and its own arguments.
        std::vector<std::string> line = {"--art", Testing::ShippedFolders().art.string()};
        if (!assets.empty()) line.insert(line.end(), {"--assets", assets.string()});
        line.insert(line.end(), args.begin(), args.end());
        return Tools::Content::RunCommand(line, out, err);
    }

    // Copies the text into a string of its own before the temporary file object is destroyed at
    // the end of the expression.
    std::string Read(const std::filesystem::path& file) {
        return std::string(Engine::WholeFile::Read(file).Text());
    }

    std::ostringstream out, err;
};

// The level count is part of the expected text, so adding or removing shipped levels means
// changing it here.
TEST_F(ContentToolTest, TheShippedContentIsSound) {
    EXPECT_EQ(Run({"validate"}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("the content is sound: 60 levels"));
}

TEST_F(ContentToolTest, ABrokenBakedPuppetIsAProblem) {
    Testing::TempFolder art;
    const auto baked = Testing::ShippedFolders().art / "puppets";
    art.Put("puppets/giftbox.json", Read(baked / "giftbox.json"));
    std::string mascot = Read(baked / "mascot.json");
    // Misspells the key at the same length. Should the puppet no longer have that key, find
    // returns npos and replace throws, so the test cannot pass without having broken anything.
    mascot.replace(mascot.find("\"skins\""), 7, "\"skinz\"");
    art.Put("puppets/mascot.json", mascot);
    out.str({});
    err.str({});
    // Calls the tool directly because the helper would put the shipped art folder on the command
    // line; that is also why the streams are emptied by hand above.
    EXPECT_EQ(Tools::Content::RunCommand({"--art", art.Path().string(), "validate"}, out, err), 1);
    EXPECT_THAT(err.str(), HasSubstr("Art/puppets/mascot.json: skin")) << err.str();
    EXPECT_THAT(err.str(), Not(HasSubstr("Art/puppets/giftbox.json")));
}

TEST_F(ContentToolTest, EditsWriteBackOnlyWhatChangedAndSaySo) {
    Testing::TempFolder assets;
    Testing::CopyShippedJson(assets.Path());
    const auto board = assets.Path() / "Maps/Map0/Board1.json";
    const auto catalog = assets.Path() / "SingletonAssets/Game.DataFactorySO2.json";
    const std::string catalogBefore = Read(catalog);

    // Map 0, board 1, and identifiers from 100 up to but not including 103. That makes three, so
    // the entry at index 3 of the old list is reported as removed.
    ASSERT_EQ(Run({"generate-ids", "0", "1", "100", "103"}, assets.Path()), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("Maps/Map0/Board1.json: listItemID[3]: removed"));
    EXPECT_THAT(out.str(), HasSubstr("1 file changed"));
    EXPECT_THAT(Read(board), HasSubstr("\"listItemID\": [100, 101, 102]"));
    EXPECT_EQ(Read(catalog), catalogBefore) << "an unchanged file is not rewritten";

    // The same edit again finds the list as it wants it, so it reports no change and still
    // succeeds.
    ASSERT_EQ(Run({"generate-ids", "0", "1", "100", "103"}, assets.Path()), 0);
    EXPECT_EQ(out.str(), "nothing changed\n");

    // An edit can succeed and still leave content that does not validate: the command fills the
    // list without keeping the polishes that the board needs.
    EXPECT_EQ(Run({"validate"}, assets.Path()), 1)
        << "the dropped Gradient polishes left their board";
    EXPECT_THAT(err.str(), HasSubstr("Gradient"));
}

TEST_F(ContentToolTest, BadContentStopsEveryEditBeforeItWritesAnything) {
    Testing::TempFolder assets;
    Testing::CopyShippedJson(assets.Path());
    const auto level = assets.Path() / "Levels/3/Level.json";
    std::string text = Read(level);
    // The fault sits in a level file while the catalog is what gets compared below: a problem
    // anywhere in the content that is read holds back the whole edit.
    text.replace(text.find("\"bgID\""), 6, "\"bgId\"");
    assets.Put("Levels/3/Level.json", text);
    const std::string catalogBefore =
        Read(assets.Path() / "SingletonAssets/Game.DataFactorySO2.json");

    EXPECT_EQ(Run({"reset-ids"}, assets.Path()), 1);
    EXPECT_THAT(err.str(), HasSubstr("Levels/3/Level.json: bgID: missing"));
    EXPECT_THAT(err.str(), HasSubstr("nothing was changed"));
    EXPECT_EQ(Read(assets.Path() / "SingletonAssets/Game.DataFactorySO2.json"), catalogBefore);
}

TEST_F(ContentToolTest, AWrongCommandLineShowsTheUsage) {
    // The first element spells out its type so that the compiler can deduce the list's element
    // type; the braces after it then convert to the same vector.
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"polish-everything"},
                                                 {"generate-ids", "0"},
                                                 {"unlock", "gloves", "3"},
                                                 {"generate-levels", "--count", "many"},
                                                 {"preview-level", "7"},
                                                 {"validate", "--colour", "red"}}) {
        EXPECT_EQ(Run(args), 2) << ::testing::PrintToString(args);
        EXPECT_THAT(err.str(), HasSubstr("usage: glamoria-content"));
    }
}

TEST_F(ContentToolTest, MakeColorWritesTheColourTablesOfThePalettes) {
    // This folder hides the fixture's output stream of the same name, hence the `this->out` below.
    Testing::TempFolder out;
    ASSERT_EQ(Run({"make-color", "--out", out.Path().string()}), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "solidColor.png"));
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "gradientColor.png"));
    EXPECT_THAT(this->out.str(), HasSubstr("60 bands from polish/solidColor"));
}

}  // namespace
