/*
 * Exercises where the data folder lies and how files in it are read, written and deleted by name.
 * The location comes from the environment unless SetPath overrides it, so the tests set variables
 * for a scope and reset the static state around each test. The file tests point the folder at a
 * subfolder of a temporary root, which lets them see whether it has been created and whether
 * anything beside it was touched.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/StaticState.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable (or unsets it, for nullopt) until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string before Apply runs, since setenv may invalidate the
        // pointer getenv returned. A variable that was not set leaves old_ empty, and the
        // destructor then unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Kept as a pointer, not copied, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() { StaticState::ResetAll(); }
    ~DataFolderTest() override { StaticState::ResetAll(); }
};

TEST_F(DataFolderTest, DefaultsToTheXdgDataHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(DataFolder::Path(), fs::path("/data/home/glamoria"));
    }
    {
        // A relative value counts as if the variable were unset, so the path is built from HOME as
        // in the nullopt case below.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(DataFolder::Path(), fs::path("/home/player/.local/share/glamoria"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(DataFolder::Path(), fs::path("/home/player/.local/share/glamoria"));
    EXPECT_EQ(DataFolder::PicturesPath(), fs::path("/home/player/.local/share/glamoria/pictures"));
}

TEST_F(DataFolderTest, CanBePointedElsewhereAndBack) {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
    DataFolder::SetPath("/tmp/elsewhere");
    EXPECT_EQ(DataFolder::Path(), fs::path("/tmp/elsewhere"));
    EXPECT_EQ(DataFolder::PicturesPath(), fs::path("/tmp/elsewhere/pictures"));
    // A relative path given to SetPath is resolved against the current directory, unlike one in
    // the environment variable, which is ignored.
    DataFolder::SetPath("relative");
    EXPECT_EQ(DataFolder::Path(), fs::current_path() / "relative");
    // An empty path drops the override, and the environment decides again.
    DataFolder::SetPath({});
    EXPECT_EQ(DataFolder::Path(), fs::path("/data/home/glamoria"));
}

TEST_F(DataFolderTest, CreatesTheFolderOnTheFirstWrite) {
    Testing::TempFolder root;
    DataFolder::SetPath(root.Path() / "data");
    // Reading must not create the folder as a side effect; it appears with the first write.
    EXPECT_EQ(DataFolder::Read("Game.DataMain").status, ReadStatus::Missing);
    EXPECT_FALSE(fs::exists(root.Path() / "data"));

    ASSERT_TRUE(DataFolder::Write("Game.DataMain", std::string_view("bytes")).Ok());
    const ReadResult read = DataFolder::Read("Game.DataMain");
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.Text(), "bytes");

    ASSERT_TRUE(DataFolder::Delete("Game.DataMain").Ok());
    EXPECT_EQ(DataFolder::Read("Game.DataMain").status, ReadStatus::Missing);
}

TEST_F(DataFolderTest, KeepsFileNamesInsideTheFolder) {
    Testing::TempFolder root;
    DataFolder::SetPath(root.Path() / "data");
    // A real file beside the data folder, so "../outside" would reach something if it were let
    // through.
    root.Put("outside", "keep me");
    root.Put("data/inside", "keep me too");

    const std::string refused[] = {
        "", ".", "..", "../outside", "sub/file", "/etc/passwd", std::string("a\0b", 3), "inside/",
    };
    for (const std::string& name : refused) {
        const WriteResult write = DataFolder::Write(name, std::string_view("x"));
        ASSERT_FALSE(write.Ok()) << name;
        EXPECT_NE(write.Error().find("refused data file name"), std::string::npos) << write.Error();
        const ReadResult read = DataFolder::Read(name);
        EXPECT_EQ(read.status, ReadStatus::Unreadable) << name;
        // Reading refuses a name with the same message as writing it.
        EXPECT_EQ(read.error, write.Error());
        EXPECT_FALSE(DataFolder::Delete(name).Ok()) << name;
    }
    // The root still holds just these two entries, so no refused write left a file there, and the
    // text below shows that deleting "inside/" did not remove the file.
    EXPECT_EQ(root.Names(), (std::vector<std::string>{"data", "outside"}));
    EXPECT_EQ(std::string(DataFolder::Read("inside").Text()), "keep me too");

    // Dots and spaces within a name are allowed: ".." is refused as a whole name, not as a part of
    // one such as "a..b".
    for (const char* name : {"LFramework.LDataSettings", "..hidden", "a..b", "with space"}) {
        ASSERT_TRUE(DataFolder::Write(name, std::string_view(name)).Ok()) << name;
        EXPECT_EQ(DataFolder::Read(name).Text(), name);
        EXPECT_TRUE(fs::exists(root.Path() / "data" / name));
    }
}

}  // namespace
