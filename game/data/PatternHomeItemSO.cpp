/*
 * Reads and writes one pattern of the catalog, with the HomeItemSO base handling the shared fields
 * first.
 */
#include "game/data/PatternHomeItemSO.h"

#include "engine/render/SpriteLibrary.h"
#include "game/data/ContentReads.h"

namespace Game {

// The record keeps only the picture's name and looks it up on each call, so reading a pattern does
// not need its picture.
Engine::SpritePtr PatternHomeItemSO::Preview() const {
    return Engine::SpriteLibrary::Find(preview);
}

PatternHomeItemSO PatternHomeItemSO::Read(const Engine::ContentNode& node) {
    PatternHomeItemSO item;
    item.ReadBase(node);
    item.colorID = node["colorID"].Float();
    item.preview = node["preview"].String();
    item.patternType = ReadEnum<EPatternType>(node["patternType"]);
    return item;
}

ContentJson PatternHomeItemSO::ToJson() const {
    ContentJson json = ContentJson::object();
    WriteBase(json);
    json["colorID"] = JsonFloat(colorID);
    json["preview"] = preview;
    json["patternType"] = JsonEnum(patternType);
    return json;
}

}  // namespace Game
