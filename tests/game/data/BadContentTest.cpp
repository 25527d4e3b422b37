/*
 * Checks that the content check names the right file and field for each way content can be broken.
 * The fixture holds a small intact content set as JSON documents in memory. A test alters one of
 * them, writes the set to disk and compares the check's lines with the expected text. The
 * table-driven test reuses one fixture for its cases, so it restores the documents and resets
 * static state between them.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/ContentCheck.h"
#include "tests/game/data/SmallContent.h"

using namespace Game;
using nlohmann::json;
using ::testing::HasSubstr;

namespace {

class BadContentTest : public Testing::SmallContent {
protected:
    // Runs the whole check against what is on disk, so a change to a document in memory shows up
    // only after it has been written.
    std::vector<std::string> Problems() { return CheckGameContent().Lines(); }
};

// The baseline for the cases below: were the intact set to report something itself, a case could
// no longer be put down to its own change.
TEST_F(BadContentTest, IntactContentHasNoProblems) {
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(BadContentTest, EachKindOfBadContentIsReportedByFileAndField) {
    struct Case {
        const char* what;
        // Receives the fixture and edits its documents in memory only; the loop does the writing.
        std::function<void(BadContentTest&)> spoil;
        // The start of the expected line, not all of it. "no such resource in" stops there because
        // the rest may depend on the temporary folder.
        std::string problem;
    };
    // Expected counts follow from the edit. Erasing nail record 4 leaves records 0 to 3, hence
    // "found 4". Materials pair with board pictures by position, so erasing entry 2 of 6 leaves
    // the last picture, "board/bg/6", without one, and a single entry leaves pictures 2 to 6
    // without.
    const Case cases[] = {
        {"a missing field", [](BadContentTest& t) { t.level.erase("bgID"); },
         "Levels/0/Level.json: bgID: missing"},
        {"a wrongly typed field", [](BadContentTest& t) { t.level["maskID"] = "round"; },
         "Levels/0/Level.json: maskID: expected an integer, got a string"},
        {"an unknown member name", [](BadContentTest& t) { t.level["designType"] = "Hand"; },
         "Levels/0/Level.json: designType: \"Hand\" is not one of Nail or ToeNail"},
        {"four nail records", [](BadContentTest& t) { t.level["nailLevelInfors"].erase(4); },
         "Levels/0/Level.json: nailLevelInfors: expected 5 nail records, found 4"},
        {"a nail out of place", [](BadContentTest& t) { t.level["nailLevelInfors"][3]["id"] = 1; },
         "Levels/0/Level.json: nailLevelInfors[3].id: nail record 3 must have id 3, not 1"},
        {"a pattern that names nothing",
         [](BadContentTest& t) { t.level["nailLevelInfors"][0]["patternID"] = 57; },
         "Levels/0/Level.json: nailLevelInfors[0].patternID: 57 names no pattern"},
        {"a polish colour no polish has",
         [](BadContentTest& t) { t.level["nailLevelInfors"][4]["colorID"] = 0.015; },
         "Levels/0/Level.json: nailLevelInfors[4].colorID: 0.015 names no Glossy polish"},
        {"a gift that names nothing",
         [](BadContentTest& t) { t.level["levelGiftInfors"][0]["id"] = 9; },
         "Levels/0/Level.json: levelGiftInfors[0].id: 9 names no Paint item"},
        {"a mask the list lacks", [](BadContentTest& t) { t.level["maskID"] = 1; },
         "Levels/0/Level.json: maskID: there is no fingernail mask 1 (of 1)"},
        {"a missing material file",
         [](BadContentTest& t) { t.level["nailLevelInfors"][1]["nailMaterial"] = "Levels/0/gone"; },
         "Levels/0/gone.json: no such resource in"},
        {"a material's picture that does not exist",
         [](BadContentTest& t) {
             // The edit is in the material's own document, so the problem is reported against
             // 0_pattern.json and not against the level that uses it.
             t.patternMaterial["textures"]["_MainTex"]["picture"] = "pattern/b";
         },
         "Levels/0/0_pattern.json: textures._MainTex.picture: no picture is called \"pattern/b\""},
        {"a target material that disagrees with its nail",
         [](BadContentTest& t) { t.polishMaterial["floats"]["_ColorID"] = 0.0; },
         "Levels/0/Level.json: nailLevelInfors[0].nailMaterial: Levels/0/0_polish has _ColorID 0, "
         "the nail's polish colour is 0.01"},
        {"a polish colour beyond the table's colours",
         [](BadContentTest& t) { t.catalog["listPaint"][1]["colorID"] = 0.5; },
         "SingletonAssets/Game.DataFactorySO2.json: listPaint[1].colorID: colour 0.5 picks an "
         "empty band of table/solid"},
        {"a polish out of the identifier scheme",
         [](BadContentTest& t) { t.catalog["listPaintGradient"][0]["id"] = 0; },
         "SingletonAssets/Game.DataFactorySO2.json: listPaintGradient[0].id: item 0 must have "
         "identifier 100, not 0"},
        {"a catalog picture that does not exist",
         [](BadContentTest& t) { t.catalog["listSticker"][1]["preview"] = "sticker/x"; },
         "SingletonAssets/Game.DataFactorySO2.json: listSticker[1].preview: no picture is called "
         "\"sticker/x\""},
        {"an item nobody can have", [](BadContentTest& t) { t.level["levelGiftInfors"].erase(2); },
         "SingletonAssets/Game.DataFactorySO2.json: listSticker[1]: Sticker 1 is neither owned "
         "from the start nor given by a level"},
        {"a board item that does not know its board",
         [](BadContentTest& t) { t.catalog["listSticker"][0]["boardID"] = 1; },
         "Maps/Board2.json: listItemID[0]: Sticker 0 says it is on map 0 board 1, but this is map "
         "0 board 2"},
        {"an item that claims a board that does not list it",
         [](BadContentTest& t) { t.boards[2]["listItemID"] = {0}; },
         "SingletonAssets/Game.DataFactorySO2.json: listSticker[1]: Sticker 1 says it is on map 0 "
         "board 2, which does not list it"},
        {"a shader nobody has",
         [](BadContentTest& t) { t.sprites["maskableShader"] = "Nail/None"; },
         "SingletonAssets/Game.SpriteFactorySO.json: maskableShader: no shader is called "
         "\"Nail/None\""},
        {"board pictures without their material",
         [](BadContentTest& t) { t.sprites["boardMaterials"].erase(2); },
         "SingletonAssets/Game.SpriteFactorySO.json: boardMaterials: 5 entries for the 6 board "
         "pictures: \"board/bg/6\" has no material"},
        {"a board picture without its material",
         [](BadContentTest& t) { t.sprites["boardMaterials"] = {"Materials/Icon"}; },
         "SingletonAssets/Game.SpriteFactorySO.json: boardMaterials: 1 entry for the 6 board "
         "pictures: \"board/bg/2\" to \"board/bg/6\" have no material"},
        {"a material that names no shader",
         [](BadContentTest& t) { t.polishMaterial["shader"] = ""; },
         "Levels/0/0_polish.json: shader: names no shader"},
        {"a cover that names no template",
         [](BadContentTest& t) { t.cover["_objSceneTransition"] = "Nothing"; },
         "SingletonAssets/LFramework.SceneTransitionConfig.json: _objSceneTransition: no "
         "template is named 'Nothing'"},
        {"a puppet that does not read", [](BadContentTest& t) { t.puppet = json::array(); },
         "Art/puppets/mascot.json"},
        {"a nail list without five entries",
         [](BadContentTest& t) { t.config["rorationOfFoot"].erase(0); },
         "SingletonAssets/Game.GameConfigSO.json: rorationOfFoot: expected one entry per nail "
         "(5), found 4"},
        {"a vector that is not [x, y]",
         [](BadContentTest& t) {
             // The braces make a JSON array of three numbers, which is where "got 3 numbers" comes
             // from.
             t.config["handShapeRootScale"][2] = {1, 2, 3};
         },
         "SingletonAssets/Game.GameConfigSO.json: handShapeRootScale[2]: expected [x, y], got 3 "
         "numbers"},
    };
    for (const Case& c : cases) {
        // The documents were restored at the end of the previous pass, so this overwrites the
        // files that pass spoiled.
        Testing::SmallContent::Write();  // intact again
        Engine::StaticState::ResetAll();
        // Set after the reset, so the check reads this fixture's folder whatever the reset did to
        // the path.
        Engine::Resources::SetContentFolder(ContentPath());
        // Copies, taken before the edit. Their order fixes the indices 0 to 8 used to restore them
        // below, so a new document needs an entry in both places.
        json saved[] = {catalog, level,  polishMaterial, patternMaterial, config, sprites,
                        boards,  puppet, cover};
        c.spoil(*this);
        Write();
        const std::vector<std::string> problems = Problems();
        // One matching line is enough, because a single edit may cause further problems elsewhere.
        // A failed expectation does not end the loop, so the remaining cases still run from
        // restored documents.
        EXPECT_THAT(problems, ::testing::Contains(::testing::StartsWith(c.problem))) << c.what;
        catalog = saved[0], level = saved[1], polishMaterial = saved[2];
        patternMaterial = saved[3], config = saved[4], sprites = saved[5], boards = saved[6];
        puppet = saved[7], cover = saved[8];
    }
}

// Broken syntax cannot be expressed by editing a JSON document, so this test writes raw text over
// one file.
TEST_F(BadContentTest, MalformedJsonIsReportedByLineAndColumn) {
    Put("Maps/Map0.json", std::string("{\"id\": 0,\n  oops}"));
    EXPECT_THAT(Problems(), ::testing::Contains(::testing::StartsWith("Maps/Map0.json:2:")));
}

}  // namespace
