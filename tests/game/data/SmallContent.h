/*
 * The constructor writes the pictures, fills one JSON document per main file and calls `Write`, so
 * the content is on disk and whole before a test body runs. A test then changes one of the
 * document members and calls `Write` again, which puts out all the JSON files anew but leaves the
 * pictures alone. The documents refer to each other by identifier, colour value and resource name,
 * so a change in one usually needs its counterpart in another unless the mismatch is the point of
 * the test.
 */
#pragma once
// A small but complete and consistent set of authored content in a test's own content
// folder: two Glossy polishes, one Gradient, one pattern, two stickers, one level and
// the free-design record, one map with three boards, and every catalog asset. Tests
// break one thing in it and look at what the loaders and the content check say.
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/data/CatalogJson.h"
#include "tests/game/data/ContentFixture.h"
#include "tests/game/data/LevelJson.h"

namespace Testing {

class SmallContent : public ContentFixture {
protected:
    SmallContent() {
        // Names are relative to `Art/textures` and have no extension. The catalog, the materials
        // and the sprite document below use these same names, so a picture renamed here must be
        // renamed there too.
        for (const char* picture :
             {"pattern/a", "sticker/s0", "sticker/s1", "mask/nail", "mask/toe", "shape/nail",
              "shape/toe", "bg/0", "hand/main", "hand/finger0", "foot/main", "texture/solid",
              "texture/gradient", "texture/glitter", "bottle/solid", "bottle/gradient",
              "bottle/glitter"}) {
            AddPicture(picture);
        }
        // Colour tables whose first ten bands (rows 0-49 from the top) hold colours.
        AddPicture("table/solid", 2, 512, Engine::Color::Clear());
        // Both tables start fully clear and are then coloured at the top. The order is fixed,
        // because `FillTopRows` loads the file that `AddPicture` wrote.
        AddPicture("table/gradient", 2, 512, Engine::Color::Clear());
        FillTopRows("table/solid", 50);
        FillTopRows("table/gradient", 50);

        catalog = EmptyCatalog();
        // The last two numbers of each record match the `mapID` and `id` of the board that lists
        // the item: 0 and 0 for polishes, 0 and 1 for the pattern, 0 and 2 for stickers. Moving an
        // item to another board means changing both sides.
        catalog["listPaint"] = {PaintRecord(0, "Glossy", 0.0, true, 0, 0),
                                PaintRecord(1, "Glossy", 0.01, false, 0, 0)};
        catalog["listPaintGradient"] = {PaintRecord(100, "Gradient", 0.02, false, 0, 0)};
        catalog["listPattern"] = {PatternRecord(0, "pattern/a", true, 0, 1)};
        catalog["listSticker"] = {StickerRecord(0, "sticker/s0", true, 0, 2),
                                  StickerRecord(1, "sticker/s1", false, 0, 2)};

        level = LevelRecord("Levels/0");
        // Nails 0 to 2 each use something different: nail 0 a pattern and a sticker, nail 1 an
        // icon, nail 2 the Gradient polish. Its 0.02 is the colour value of polish 100 in the
        // catalog, and the two must stay equal.
        level["nailLevelInfors"][0]["patternID"] = 0;
        level["nailLevelInfors"][0]["stickerID"] = 0;
        level["nailLevelInfors"][1]["iconID"] = 1;
        level["nailLevelInfors"][2]["paintType"] = "Gradient";
        level["nailLevelInfors"][2]["colorID"] = 0.02;
        // The gifts are exactly the items not marked as owned from the start: polishes 1 and 100
        // and sticker 1.
        level["levelGiftInfors"] = {GiftRecord(1, "Paint"), GiftRecord(100, "Paint"),
                                    GiftRecord(1, "Sticker", true, "Ads")};
        polishMaterial = MaterialRecord(0.01, "texture/solid");
        patternMaterial = MaterialRecord(0.02, "pattern/a");

        // Each board lists all the catalog items of its type; the Gradient polish 100 counts as
        // `Paint` and sits with the Glossy ones. Empty lists are written as `json::array()`
        // because an empty pair of braces does not give an array.
        boards = {{{"temps", nlohmann::json::array()},
                   {"listItemID", {0, 1, 100}},
                   {"mapID", 0},
                   {"id", 0},
                   {"itemType", "Paint"}},
                  {{"temps", {"pattern/a"}},
                   {"listItemID", {0}},
                   {"mapID", 0},
                   {"id", 1},
                   {"itemType", "Pattern"}},
                  {{"temps", nlohmann::json::array()},
                   {"listItemID", {0, 1}},
                   {"mapID", 0},
                   {"id", 2},
                   {"itemType", "Sticker"}}};

        nlohmann::json poses = nlohmann::json::array();
        nlohmann::json scales = nlohmann::json::array();
        nlohmann::json clamps = nlohmann::json::array();
        // Five entries in each list, as many as the nails that `Write` makes materials for.
        for (int i = 0; i < 5; ++i) {
            poses.push_back({{"rotationZ", 0}, {"x", 0}, {"y", 0}, {"scale", 1}});
            scales.push_back({1, 1.25});
            clamps.push_back({{"worldClamp", {1, 1}}, {"uiClamp", {2, 2}}});
        }
        // Each key gets its own copy of the list, so a test can spoil one, say `rorationOfHand`,
        // and leave the other five pose lists whole.
        config = {{"rorationCaptureOfHand", poses},
                  {"rorationCaptureOfFoot", poses},
                  {"rorationOfHand", poses},
                  {"rorationOfFoot", poses},
                  {"rorationStepOfHand", poses},
                  {"rorationStepOfFoot", poses},
                  {"handShapeRootScale", scales},
                  {"footShapeRootScale", scales},
                  {"handUIWorldClamp", clamps},
                  {"footUIWorldClamp", clamps},
                  {"moveToFingleTime", 0.4},
                  {"mascotInfors",
                   {{{"id", 0}, {"mascotName", "Red"}, {"animName", "red"}},
                    {{"id", 1}, {"mascotName", "Blue"}, {"animName", "blue"}}}}};

        // Picture names here come from the list at the top of the constructor, and
        // `Materials/Icon` is the file that `Write` puts out. The two shader entries are plain
        // names with no file in this folder.
        sprites = {{"ingameBackgrounds", {"bg/0"}},
                   {"defaultMaterial", "Materials/Icon"},
                   {"textureSolid", "texture/solid"},
                   {"textureGradient", "texture/gradient"},
                   {"textureGlitter", "texture/glitter"},
                   {"textureSolidDefault", "texture/solid"},
                   {"textureGradientDefault", "texture/gradient"},
                   {"textureGlitterDefault", "texture/glitter"},
                   {"maskNailTextures", {"mask/nail"}},
                   {"maskToeNailTextures", {"mask/toe"}},
                   {"shapeNailSprite", "shape/nail"},
                   {"shapeToeNailSprite", "shape/toe"},
                   {"solidColor", "table/solid"},
                   {"gradientColor", "table/gradient"},
                   {"paintAbleShader", "Nail/Paintable"},
                   {"maskableShader", "Nail/Maskable"},
                   {"solidSprite", "bottle/solid"},
                   {"gradientSprite", "bottle/gradient"},
                   {"glitterSprite", "bottle/glitter"},
                   {"handBG", {{{"main", "hand/main"}, {"items", {"hand/finger0"}}}}},
                   {"footBG", {{{"main", "foot/main"}, {"items", nlohmann::json::array()}}}},
                   {"paintableMaterial", "Materials/Icon"},
                   {"patternMaterial", "Materials/Icon"},
                   {"boardMaterials",
                    nlohmann::json::array({"Materials/Icon", "Materials/Icon", "Materials/Icon",
                                           "Materials/Icon", "Materials/Icon", "Materials/Icon"})},
                   {"white40", "#ffffff66"}};
        Write();
    }

public:
    // Writes every file from the documents below.
    nlohmann::json cover = {{"_objSceneTransition", "LFramework.SceneTransition"}};
    // The smallest puppet: one bone, no parts, skins or clips.
    nlohmann::json puppet = {{"bones", {{{"name", "root"}}}},
                             {"slots", nlohmann::json::array()},
                             {"skins", nlohmann::json::object()}};

    // Safe to call repeatedly, each time from the members as they stand. The popup names,
    // tutorial, notification and map documents are built inside, so a test that wants one of those
    // different has to `Put` its own after this call, or it is overwritten.
    void Write() {
        Put("SingletonAssets/Game.DataFactorySO2.json", catalog);
        Put("SingletonAssets/LFramework.SceneTransitionConfig.json", cover);
        // Both puppets share one document, so a change to `puppet` reaches the mascot and the gift
        // box alike.
        Put("Art/puppets/mascot.json", puppet);
        Put("Art/puppets/giftbox.json", puppet);
        Put("SingletonAssets/Game.GameConfigSO.json", config);
        Put("SingletonAssets/Game.SpriteFactorySO.json", sprites);
        Put("SingletonAssets/Game.TemplateFactorySO.json",
            nlohmann::json{{"popupBonus", "PopupBonus"},
                           {"popupInternet", "PopupInternet"},
                           {"popupRate", "PopupRate"},
                           {"popupPaint", "PopupPaint"},
                           {"popupPattern", "PopupPattern"},
                           {"popupSticker", "PopupSticker"}});
        // The step refers to catalog items: 0.01 is the value of polish 1, and pattern 0 and
        // sticker 0 exist. The icon is -1, the value for none.
        Put("SingletonAssets/Game.TutorialInforSO.json",
            nlohmann::json{
                {"tutorialInfors",
                 {{{"id", 0},
                   {"tutotialPosition", "Nail0"},
                   {"tutorialSteps",
                    {{{"tutorialName", "Drawing"}, {"showFinish", false}, {"delayFinishTime", 0}}}},
                   {"paintType", "Glossy"},
                   {"paintValue", 0.01},
                   {"patternID", 0},
                   {"patternColor", 0.02},
                   {"stickerID", 0},
                   {"stickerInfor", Placement()},
                   {"iconID", -1},
                   {"iconInfor", Placement()}}}}});
        Put("Notifications/NotificationConfigSO.json",
            nlohmann::json{{"pushInfors",
                            {{{"Day", 1},
                              {"Hour", 20},
                              {"Minutes", 0},
                              {"Title", "Hi"},
                              {"Description", "Come back"}}}}});
        Put("Materials/Icon.json", MaterialRecord(0.0));
        // The materials follow the level's nails: nail 2 always gets 0.02 to match its Gradient
        // polish, and only nail 0 gets the material with the pattern picture. Spoiling
        // `polishMaterial` therefore reaches nails 0, 1, 3 and 4, and spoiling `patternMaterial`
        // reaches nail 0 alone.
        for (int i = 0; i < 5; ++i) {
            Put("Levels/0/" + std::to_string(i) + "_polish.json",
                i == 2 ? MaterialRecord(0.02) : polishMaterial);
            Put("Levels/0/" + std::to_string(i) + "_pattern.json",
                i == 0 ? patternMaterial : MaterialRecord(0.02));
        }
        Put("Levels/0/Level.json", level);
        // The free design is a fresh record over the same `Levels/0` folder, so its nail 2 must
        // agree with the Gradient material there and is copied from `level`. A test that spoils
        // nail 2 of `level` spoils this record too; changes to the other nails stay out of it.
        nlohmann::json freeDesign = LevelRecord("Levels/0");
        freeDesign["nailLevelInfors"][2] = level["nailLevelInfors"][2];
        Put("Levels/FreeDesign.json", freeDesign);
        Put("Levels/LevelDataSO.json", nlohmann::json{{"levelList", {"Levels/0/Level"}}});
        Put("Maps/MapConfigSO.json", nlohmann::json{{"allMap", {"Maps/Map0"}}});
        Put("Maps/Map0.json",
            nlohmann::json{{"collectionDataSO", {"Maps/Board0", "Maps/Board1", "Maps/Board2"}},
                           {"id", 0}});
        // Three files are written whatever `boards` holds. If a test shortens the array,
        // `operator[]` fills the gap with null, and that null is what lands in the file.
        for (int i = 0; i < 3; ++i) Put("Maps/Board" + std::to_string(i) + ".json", boards[i]);
    }

public:
    // The documents of the main files, for tests to spoil before Write.
    nlohmann::json catalog, level, polishMaterial, patternMaterial, boards, config, sprites;

private:
    // Gives the top `rows` rows of a picture a colour (files run top down).
    void FillTopRows(const std::string& name, int rows) {
        // The picture must already be on disk, and `rows` must not exceed its height.
        const std::filesystem::path file = ContentPath() / "Art/textures" / (name + ".png");
        Engine::PngDecodeResult png = Engine::LoadPng(file.string());
        // In memory row 0 is the bottom, so the top of the file is the highest `y`: with height
        // 512 and 50 rows the loop runs from 462 to 511.
        for (int y = png.texture->Height() - rows; y < png.texture->Height(); ++y) {
            for (int x = 0; x < png.texture->Width(); ++x) {
                png.texture->SetPixel(x, y, {0.9f, 0.5f, 0.6f, 1});
            }
        }
        Engine::SavePng(*png.texture, file.string());
    }
};

}  // namespace Testing
