/*
 * Checks reading, writing and deleting whole files in a real temporary folder, with outcomes given
 * as a status and an error text. A write is expected to fill a temporary file first and to touch
 * the target only afterwards; a fault installed by a test stops it between the two steps. Listings
 * of the folder then show whether a temporary file was left behind.
 */
#include "engine/storage/WholeFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/StaticState.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    // Static state is shared by the whole test program, so it is reset on both sides of a test.
    // One test below ends with its write fault still installed.
    WholeFileTest() { StaticState::ResetAll(); }
    ~WholeFileTest() override { StaticState::ResetAll(); }

    // Uses EXPECT because the fatal ASSERT macros return without a value and cannot stand in a
    // function that returns text.
    std::string ReadText(const std::filesystem::path& path) {
        const ReadResult read = WholeFile::Read(path);
        EXPECT_TRUE(read.Ok()) << read.error;
        return std::string(read.Text());
    }

    Testing::TempFolder folder;
};

TEST_F(WholeFileTest, WritesReplacesAndReadsWholeFiles) {
    const auto file = folder.Path() / "save";
    // Zero, 255 and a newline byte would be lost or altered by code that treats the content as
    // text.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 10};
    ASSERT_TRUE(WholeFile::Write(file, bytes).Ok());
    EXPECT_EQ(WholeFile::Read(file).bytes, bytes);

    // Two bytes replace six, so leftovers of the longer content would show. Writing nothing after
    // that gives an existing empty file, not a missing one.
    ASSERT_TRUE(WholeFile::Write(file, std::string_view("ab")).Ok());
    EXPECT_EQ(ReadText(file), "ab");
    ASSERT_TRUE(WholeFile::Write(file, std::string_view()).Ok());
    EXPECT_EQ(ReadText(file), "");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save"});
}

TEST_F(WholeFileTest, CreatesMissingFolders) {
    const auto file = folder.Path() / "a" / "b" / "save";
    ASSERT_TRUE(WholeFile::Write(file, std::string_view("x")).Ok());
    EXPECT_EQ(ReadText(file), "x");
}

TEST_F(WholeFileTest, InterruptedWriteKeepsTheOldFileAndReportsFailure) {
    const auto file = folder.Path() / "save";
    ASSERT_TRUE(WholeFile::Write(file, std::string_view("old content")).Ok());

    std::string seenInTemp, seenInTarget;
    // The hook runs when the temporary file is complete and the target still untouched, which both
    // reads confirm. The text it returns becomes the reason in the write's error.
    WholeFile::SetWriteFault([&](const std::filesystem::path& temp) {
        seenInTemp = ReadText(temp);
        seenInTarget = ReadText(file);
        return std::string("no space left (simulated)");
    });
    const WriteResult result = WholeFile::Write(file, std::string_view("new content, longer"));

    EXPECT_EQ(seenInTemp, "new content, longer");
    EXPECT_EQ(seenInTarget, "old content");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("cannot write"), std::string::npos) << result.Error();
    EXPECT_NE(result.Error().find(file.string()), std::string::npos) << result.Error();
    EXPECT_NE(result.Error().find("no space left (simulated)"), std::string::npos);
    EXPECT_EQ(ReadText(file), "old content");
    // The failed write has removed its temporary file too.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save"});

    WholeFile::SetWriteFault(nullptr);
    ASSERT_TRUE(WholeFile::Write(file, std::string_view("new")).Ok());
    EXPECT_EQ(ReadText(file), "new");
}

TEST_F(WholeFileTest, InterruptedFirstWriteLeavesNoFile) {
    const auto file = folder.Path() / "save";
    // With no old file to fall back on, a failed write must leave the path missing, not a partial
    // or empty file.
    WholeFile::SetWriteFault([](const std::filesystem::path&) { return std::string("crash"); });
    EXPECT_FALSE(WholeFile::Write(file, std::string_view("x")).Ok());
    EXPECT_EQ(WholeFile::Read(file).status, ReadStatus::Missing);
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(WholeFileTest, TellsMissingFromUnreadable) {
    folder.Put("plain", "x");
    std::filesystem::create_directory(folder.Path() / "folder");
    // Opening a pipe for reading normally blocks until a writer appears, so Read has to find out
    // what the path is before it opens it.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);

    struct Case {
        const char* name;
        ReadStatus status;
        const char* inError;
    };
    // In "plain/below" the parent is a regular file. The system reports that differently from an
    // absent name, but no such file can exist, so it counts as missing as well.
    const Case cases[] = {
        {"absent", ReadStatus::Missing, "does not exist"},
        {"nowhere/absent", ReadStatus::Missing, "does not exist"},
        {"plain/below", ReadStatus::Missing, "does not exist"},
        {"folder", ReadStatus::Unreadable, "it is a folder"},
        {"pipe", ReadStatus::Unreadable, "not a regular file"},
    };
    for (const Case& c : cases) {
        const ReadResult read = WholeFile::Read(folder.Path() / c.name);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_NE(read.error.find(c.inError), std::string::npos) << c.name << ": " << read.error;
        EXPECT_NE(read.error.find(c.name), std::string::npos) << read.error;
        EXPECT_TRUE(read.bytes.empty());
    }
}

TEST_F(WholeFileTest, ReportsWritesThatCannotHappen) {
    folder.Put("plain", "x");
    std::filesystem::create_directories(folder.Path() / "folder" / "inside");
    // The first target is a folder with content, the second would need a folder where a regular
    // file stands.
    for (const char* name : {"folder", "plain/below"}) {
        const WriteResult result = WholeFile::Write(folder.Path() / name, std::string_view("x"));
        ASSERT_FALSE(result.Ok()) << name;
        EXPECT_NE(result.Error().find("cannot write"), std::string::npos) << result.Error();
    }
    // No temporary file is left beside the targets. The extra parentheses keep the macro from
    // splitting the list at its comma.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"folder", "plain"}));
    EXPECT_EQ(ReadText(folder.Path() / "plain"), "x");
}

TEST_F(WholeFileTest, DeletesFilesAndAcceptsAbsentOnes) {
    folder.Put("save", "x");
    EXPECT_TRUE(WholeFile::Delete(folder.Path() / "save").Ok());
    EXPECT_EQ(WholeFile::Read(folder.Path() / "save").status, ReadStatus::Missing);
    // Deleting again succeeds, since the file being gone is all that was asked for.
    EXPECT_TRUE(WholeFile::Delete(folder.Path() / "save").Ok());

    // The folder is empty, so a plain filesystem remove would have deleted it. Delete takes files
    // only.
    std::filesystem::create_directory(folder.Path() / "folder");
    const WriteResult result = WholeFile::Delete(folder.Path() / "folder");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("cannot delete"), std::string::npos) << result.Error();
}

}  // namespace
