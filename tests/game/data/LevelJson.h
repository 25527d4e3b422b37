/*
 * Builds the JSON of a level from the inside out: LevelRecord fills its nail list through
 * NailRecord, which places its sticker and icon through Placement. The results are plain values,
 * so a test overrides single keys by index before writing them. The material paths in a nail
 * record are names alone, and the test has to write files to match them, usually with
 * MaterialRecord.
 */
#pragma once
// Level records as the content files write them, for tests that build small levels.
#include <string>

#include <nlohmann/json.hpp>

namespace Testing {

// One scale value serves both axes. The defaults leave a picture unturned, centred and at full
// size.
inline nlohmann::json Placement(double rotation = 0, double x = 0, double y = 0, double scale = 1) {
    return {{"localRotateValue", rotation},
            {"localPositonValue", {x, y}},
            {"localScaleValue", {scale, scale}}};
}

// With materials "Levels/0" and id 3 the polish path is "Levels/0/3_polish"; the extension is left
// off here and added by the code that writes the file. An identifier of -1 stands for no pattern,
// sticker or icon.
inline nlohmann::json NailRecord(int id, const std::string& materials) {
    return {{"id", id},
            {"paintType", "Glossy"},
            {"colorID", 0.01},
            {"patternID", -1},
            {"patternColor", 0.02},
            {"patternScale", 0.5},
            {"stickerID", -1},
            {"iconID", -1},
            {"stickerInfor", Placement()},
            {"iconInfor", Placement()},
            {"nailMaterial", materials + "/" + std::to_string(id) + "_polish"},
            {"patternMaterial", materials + "/" + std::to_string(id) + "_pattern"}};
}

inline nlohmann::json GiftRecord(int id, const std::string& itemType, bool u = true,
                                 const std::string& unlockType = "Free") {
    return {{"id", id}, {"cl", 0}, {"itemType", itemType}, {"u", u}, {"unlockType", unlockType}};
}

// The five nails get the identifiers 0 to 4, equal to their index in the list.
inline nlohmann::json LevelRecord(const std::string& materials) {
    nlohmann::json nails = nlohmann::json::array();
    for (int i = 0; i < 5; ++i) nails.push_back(NailRecord(i, materials));
    return {{"maskID", 0},
            {"bgID", 0},
            {"skinID", 0},
            {"giftSkin", "2"},
            {"totalSecondToUnlock", 0},
            {"designType", "Nail"},
            {"nailLevelInfors", nails},
            {"levelGiftInfors", nlohmann::json::array()}};
}

inline nlohmann::json MaterialRecord(double colorID, const std::string& picture = "") {
    nlohmann::json material = {{"shader", "Nail/Maskable"},
                               {"textures", nlohmann::json::object()},
                               {"floats", {{"_ColorID", colorID}}}};
    // Without a picture the _MainTex key is absent, not present with an empty name.
    if (!picture.empty()) material["textures"]["_MainTex"] = {{"picture", picture}};
    return material;
}

}  // namespace Testing
