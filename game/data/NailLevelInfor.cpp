/*
 * Reads and writes the target design of one nail and hands out its engine materials. Read fills
 * the plain values, lets StickerObjectInfor read both placements and gets the two materials
 * through MaterialAsset, whose cache makes them shared. ToJson stores those materials as paths,
 * not as their contents.
 */
#include "game/data/NailLevelInfor.h"

#include "game/data/ContentReads.h"

namespace Game {

// Goes through the asset on each call; the first call on an asset builds its engine material, so
// it can be the one that logs missing pictures.
Engine::MaterialPtr NailLevelInfor::NailMaterial() const {
    return nailMaterial ? nailMaterial->Material() : nullptr;
}

Engine::MaterialPtr NailLevelInfor::PatternMaterial() const {
    return patternMaterial ? patternMaterial->Material() : nullptr;
}

NailLevelInfor NailLevelInfor::Read(const Engine::ContentNode& node, ContentProblems& problems) {
    NailLevelInfor nail;
    nail.id = node["id"].Int();
    nail.paintType = ReadEnum<EPaintType>(node["paintType"]);
    nail.colorID = node["colorID"].Float();
    nail.patternID = node["patternID"].Int();
    nail.patternColor = node["patternColor"].Float();
    nail.patternScale = node["patternScale"].Float();
    nail.stickerID = node["stickerID"].Int();
    nail.iconID = node["iconID"].Int();
    nail.stickerInfor = StickerObjectInfor::Read(node["stickerInfor"]);
    nail.iconInfor = StickerObjectInfor::Read(node["iconInfor"]);
    // Either pointer may end up null when its field or file cannot be used, and the rest of the
    // record is still returned.
    nail.nailMaterial = MaterialAsset::LoadReferenced(node["nailMaterial"], problems);
    nail.patternMaterial = MaterialAsset::LoadReferenced(node["patternMaterial"], problems);
    return nail;
}

ContentJson NailLevelInfor::ToJson() const {
    ContentJson json = ContentJson::object();
    json["id"] = id;
    json["paintType"] = JsonEnum(paintType);
    json["colorID"] = JsonFloat(colorID);
    json["patternID"] = patternID;
    json["patternColor"] = JsonFloat(patternColor);
    json["patternScale"] = JsonFloat(patternScale);
    json["stickerID"] = stickerID;
    json["iconID"] = iconID;
    json["stickerInfor"] = stickerInfor.ToJson();
    json["iconInfor"] = iconInfor.ToJson();
    json["nailMaterial"] = nailMaterial ? nailMaterial->ResourcePath() : "";
    json["patternMaterial"] = patternMaterial ? patternMaterial->ResourcePath() : "";
    return json;
}

}  // namespace Game
