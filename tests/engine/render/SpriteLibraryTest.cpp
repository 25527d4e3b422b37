/*
 * Runs the sprite library against small art folders written to a temporary directory: PNG pages
 * plus a JSON index that places named sprites on them. Tests write a folder, point Resources or
 * the library itself at it, then look sprites up by name and check the sprite, its texture and the
 * texels. Pointer comparisons tell a shared or kept object from one made anew, and captured log
 * errors show how often a failure is reported. The library is reached through static calls, so
 * what it holds carries over from one step of a test to the next, and the order of lookups,
 * releases and folder changes matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using nlohmann::json;

namespace {

class SpriteLibraryTest : public Testing::TestWorld {
protected:
    // The member content is declared further down but is already built when this body runs, so its
    // path can be used here. No art exists yet; a test that wants some calls PutAtlas first.
    SpriteLibraryTest() { Resources::SetContentFolder(content.Path()); }

    // An 8x4 atlas page: the left half red, the right half blue, rows top down.
    void PutAtlas() {
        Texture page(8, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x)
                page.SetPixel(x, y, x < 4 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        }
        // The folders have to exist before the PNG is written into them; create_directories makes
        // missing parents too and accepts folders that are already there.
        std::filesystem::create_directories(content.Path() / "Art/atlas");
        SavePng(page, (content.Path() / "Art/atlas/page.png").string());
        Texture alone(2, 2);
        std::filesystem::create_directories(content.Path() / "Art/textures");
        SavePng(alone, (content.Path() / "Art/textures/alone.png").string());
        // Rect y counts from the top of the page while texture rows count from the bottom: red, at
        // y 0 and 3 high on a page of 4, lands at 4 - 0 - 3 = 1, and blue, at y 1, at 4 - 1 - 3 =
        // 0. Single entries need doubled braces, because nlohmann::json makes an object from a
        // list of pairs that start with a string, but an array from one bare pair of strings.
        const json index = {
            {"format", 1},
            {"textures",
             {{"atlas/page.png", {{"size", {8, 4}}}},
              {"textures/alone.png", {{"size", {2, 2}}, {"wrap", "repeat"}}}}},
            {"sprites",
             {{"red",
               {{"texture", "atlas/page.png"},
                {"rect", {0, 0, 4, 3}},
                {"pivot", {0.5, 0}},
                {"ppu", 4}}},
              {"blue",
               {{"texture", "atlas/page.png"},
                {"rect", {4, 1, 4, 3}},
                {"pivot", {0.5, 0.5}},
                {"ppu", 100},
                {"anchors", {{"tip", {{"position", {0.25, 1.5}}, {"rotation", 30}}}}},
                {"meta", {{"family", "blue"}}}}},
              {"alone",
               {{"texture", "textures/alone.png"},
                {"rect", {0, 0, 2, 2}},
                {"pivot", {0.5, 0.5}},
                {"ppu", 100}}}}}};
        content.Put("Art/sprites.json", index.dump());
    }

    // Holds the files the library reads; a fresh folder for each test, since the fixture is built
    // anew for each.
    Testing::TempFolder content;
};

TEST_F(SpriteLibraryTest, APictureNobodyHoldsIsLetGoAndDecodedAgainWhenAskedFor) {
    PutAtlas();
    SpriteLibrary::SetRecentBytes(0);  // only the texture asked for last stays
    SpritePtr red = SpriteLibrary::Find("red");
    ASSERT_NE(red, nullptr);
    // A weak pointer watches the page without keeping it alive; a TexturePtr here would make the
    // expiry check below fail.
    const std::weak_ptr<Texture> page = red->texture();
    // The value is copied out now, to compare with the page decoded a second time.
    const Pixel32 texel = red->texture()->GetPixel32(0, 3);
    SpritePtr blue = SpriteLibrary::Find("blue");
    // With no room for recent textures, this lookup takes the place of the page as the one asked
    // for last, leaving red and blue as its holders.
    ASSERT_NE(SpriteLibrary::Find("alone"), nullptr);  // another texture, asked for last
    red.reset();
    EXPECT_FALSE(page.expired()) << "blue still draws from the page";
    blue.reset();
    EXPECT_TRUE(page.expired()) << "the page's memory is given back";
    const SpritePtr again = SpriteLibrary::Find("red");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->TextureRect(), (Rect{0, 1, 4, 3}));
    EXPECT_EQ(again->texture()->GetPixel32(0, 3), texel);
}

TEST_F(SpriteLibraryTest, GivesEachNamedPictureOnceWithItsPlaceOnTheTexture) {
    PutAtlas();
    EXPECT_TRUE(SpriteLibrary::Has("red"));
    // Sorted by name although PutAtlas lists red first; nlohmann::json keeps object keys sorted,
    // so the written index is already in this order.
    EXPECT_EQ(SpriteLibrary::Names(), (std::vector<std::string>{"alone", "blue", "red"}));
    const SpritePtr red = SpriteLibrary::Find("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red, SpriteLibrary::Find("red")) << "one name, one sprite";
    EXPECT_EQ(red->Name(), "red");
    EXPECT_EQ(red->TextureRect(), (Rect{0, 1, 4, 3})) << "the index counts rows from the top";
    EXPECT_EQ(red->PixelsPerUnit(), 4);
    EXPECT_EQ(red->Pivot(), Vector2(0.5f, 0));
    EXPECT_EQ(red->texture()->GetPixel(0, 3).r, 1.0f);
    EXPECT_EQ(red->texture(), SpriteLibrary::Find("blue")->texture()) << "one atlas page";
    EXPECT_EQ(red->texture()->Name(), "atlas/page.png");
    EXPECT_EQ(SpriteLibrary::Find("alone")->texture()->Name(), "alone")
        << "a texture of one picture carries the picture's name";
    EXPECT_EQ(SpriteLibrary::Find("alone")->texture()->Wrap(), WrapMode::Repeat);

    const auto anchors = SpriteLibrary::Anchors("blue");
    ASSERT_TRUE(anchors.contains("tip"));
    EXPECT_EQ(anchors.at("tip").position, Vector2(0.25f, 1.5f));
    EXPECT_EQ(anchors.at("tip").rotation, 30.0f);
    EXPECT_EQ(SpriteLibrary::Meta("blue")["family"], "blue");
}

TEST_F(SpriteLibraryTest, UnknownNamesAndAMissingIndexGiveNothing) {
    Testing::LogCapture log;
    // Asked before PutAtlas has written anything, so there is no index to read and the problem is
    // recorded.
    EXPECT_EQ(SpriteLibrary::Find("red"), nullptr);
    EXPECT_FALSE(SpriteLibrary::IndexProblem().empty());
    PutAtlas();
    // The index written since the failed lookup is picked up by leaving the folder and coming
    // back, not by asking again in the same one.
    Resources::SetContentFolder(content.Path() / "elsewhere");
    EXPECT_FALSE(SpriteLibrary::Has("red"));
    Resources::SetContentFolder(content.Path());  // another folder: read afresh
    EXPECT_NE(SpriteLibrary::Find("red"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("green"), nullptr);
    EXPECT_FALSE(SpriteLibrary::Has("green"));
    EXPECT_TRUE(SpriteLibrary::Anchors("green").empty());
}

TEST_F(SpriteLibraryTest, AnArtFolderOfItsOwnIsReadInsteadAndKeepsItsFilesInside) {
    PutAtlas();
    std::filesystem::rename(content.Path() / "Art", content.Path() / "bake");
    // First lookup of this test, made after the rename, so no earlier index can answer it.
    EXPECT_FALSE(SpriteLibrary::Has("red"));
    // The path given is the folder that holds sprites.json itself, whereas a content folder is
    // searched for an Art folder inside it.
    SpriteLibrary::SetArtFolder(content.Path() / "bake");
    ASSERT_NE(SpriteLibrary::Find("red"), nullptr);

    const json outside = {{"format", 1},
                          {"textures", {{"../elsewhere.png", {{"size", {2, 2}}}}}},
                          {"sprites",
                           {{"escape",
                             {{"texture", "../elsewhere.png"},
                              {"rect", {0, 0, 2, 2}},
                              {"pivot", {0.5, 0.5}},
                              {"ppu", 100}}}}}};
    content.Put("other/sprites.json", outside.dump());
    // A readable picture really lies where the index points, one level above the folder "other",
    // so the null result below comes from its place and not from a missing file.
    SavePng(Texture(2, 2), (content.Path() / "elsewhere.png").string());
    SpriteLibrary::SetArtFolder(content.Path() / "other");
    Testing::LogCapture log;
    // Has answers from the index alone, so it is true even for a sprite whose texture will be
    // refused.
    EXPECT_TRUE(SpriteLibrary::Has("escape"));
    EXPECT_EQ(SpriteLibrary::Find("escape"), nullptr)
        << "a texture outside the art folder is not read";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("not a file of the art folder"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(SpriteLibraryTest, PrefetchedPicturesAreTheOnesFindGivesAndAreSaidOnceWhenUnreadable) {
    PutAtlas();
    // Overwrites the good PNG while the index still names it, so the sprite is known but its
    // picture cannot be decoded.
    content.Put("Art/textures/alone.png", "not a picture");
    Testing::LogCapture log;
    // Mixes a repeated name, a name the index lacks and one with a broken file, besides two
    // sprites sharing a page.
    const std::string_view names[] = {"red", "green", "alone", "blue", "red"};
    SpriteLibrary::Prefetch(names);
    EXPECT_TRUE(log.Errors().empty()) << "nothing is said before a picture is asked for";
    const SpritePtr red = SpriteLibrary::Find("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->TextureRect(), (Rect{0, 1, 4, 3}));
    EXPECT_EQ(SpriteLibrary::Find("blue")->texture(), red->texture()) << "the page decoded once";
    EXPECT_EQ(red->texture()->GetPixel(7, 0).b, 1.0f);
    EXPECT_EQ(SpriteLibrary::Find("alone"), nullptr) << "its file is no picture";
    EXPECT_EQ(SpriteLibrary::Find("alone"), nullptr);
    // Two failed lookups of the same sprite leave one error; green was prefetched but never looked
    // up, so it adds none.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Art/textures/alone.png"), std::string::npos) << log.Errors()[0];
    // What is held already is left as it is.
    SpriteLibrary::Prefetch(names);
    EXPECT_EQ(SpriteLibrary::Find("red"), red);
    // Another folder starts afresh, whatever was under way for the one before.
    Resources::SetContentFolder(content.Path() / "elsewhere");
    // Prefetches are started and the folder changed straight after, twice, so results meant for
    // one folder would show up in the other if they were mixed.
    SpriteLibrary::Prefetch(names);
    Resources::SetContentFolder(content.Path());
    SpriteLibrary::Prefetch(names);
    Resources::SetContentFolder(content.Path() / "elsewhere");
    EXPECT_EQ(SpriteLibrary::Find("red"), nullptr);
    Resources::SetContentFolder(content.Path());
    // The old sprite is still held by red, so its address cannot be reused and a different pointer
    // proves a new sprite.
    EXPECT_NE(SpriteLibrary::Find("red"), red) << "decoded afresh";
}

}  // namespace

namespace {

// A 64x16 page: a red sprite at the left, a blue one at the right, white between them.
void PutWidePage(Testing::TempFolder& content) {
    Texture page(64, 16);
    page.Fill(Color{1, 1, 1, 1});
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) page.SetPixel(x, y, Color{1, 0, 0, 1});
        for (int x = 56; x < 64; ++x) page.SetPixel(x, y, Color{0, 0, 1, 1});
    }
    std::filesystem::create_directories(content.Path() / "Art/atlas");
    SavePng(page, (content.Path() / "Art/atlas/wide.png").string());
    // Both sprites span the full page height, so counting rows from the top or the bottom gives
    // the same rect. They cover columns 0 to 7 and 56 to 63, leaving 8 to 55 to no sprite.
    const auto sprite = [](int x) {
        return json{{"texture", "atlas/wide.png"},
                    {"rect", {x, 0, 8, 16}},
                    {"pivot", {0.5, 0.5}},
                    {"ppu", 100}};
    };
    const json index = {{"format", 1},
                        {"textures", {{"atlas/wide.png", {{"size", {64, 16}}}}}},
                        {"sprites", {{"left", sprite(0)}, {"right", sprite(56)}}}};
    content.Put("Art/sprites.json", index.dump());
}

TEST_F(SpriteLibraryTest, AnIdlePageKeepsOnlyTheTexelsOfItsSpritesInUse) {
    PutWidePage(content);
    SpritePtr left = SpriteLibrary::Find("left");
    ASSERT_NE(left, nullptr);
    // Holding the page itself keeps the texture object alive throughout, so the test can look at
    // its texels before and after they are dropped.
    const TexturePtr page = left->texture();
    {
        const SpritePtr right = SpriteLibrary::Find("right");  // asked for, then let go
    }
    // Read while the page is still whole; column 30 lies in the white gap.
    const Pixel32 red = page->GetPixel32(0, 0), white = page->GetPixel32(30, 0);
    SpriteLibrary::LetIdlePagesGo();
    EXPECT_EQ(page->GetPixel32(63, 0), PackPixel(0, 0, 255, 255)) << "whole while just asked for";
    // Calls stand in for frames: the first one above must leave the page whole, and by the end of
    // these 120 more the unused texels must be gone.
    for (int frame = 0; frame < 120; ++frame) SpriteLibrary::LetIdlePagesGo();
    EXPECT_EQ(page->GetPixel32(7, 15), red);
    // Column 8 is one past the left sprite's last column, 7, but a bilinear read at the sprite's
    // edge blends it in, so clearing it would darken that edge.
    EXPECT_EQ(page->GetPixel32(8, 0), white) << "what reads of the sprite take in stays";
    EXPECT_EQ(page->GetPixel32(40, 0), 0u);
    EXPECT_EQ(page->GetPixel32(63, 0), 0u) << "a sprite nobody holds leaves the page";

    // Looking up a sprite whose texels were dropped must bring back the whole page, gap included,
    // and leave the left sprite and its texels as they were.
    const SpritePtr right = SpriteLibrary::Find("right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->texture(), page) << "the page is filled in again, not made anew";
    EXPECT_EQ(page->GetPixel32(63, 0), PackPixel(0, 0, 255, 255));
    EXPECT_EQ(page->GetPixel32(40, 0), white);
    EXPECT_EQ(SpriteLibrary::Find("left"), left);
    EXPECT_EQ(page->GetPixel32(7, 15), red);
}

}  // namespace
