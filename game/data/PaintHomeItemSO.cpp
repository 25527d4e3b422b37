/*
 * Reads and writes one polish of the catalog. In both directions the HomeItemSO base handles its
 * shared fields first, then the three fields kept here follow under matching keys.
 */
#include "game/data/PaintHomeItemSO.h"

#include "game/data/ContentReads.h"

namespace Game {

PaintHomeItemSO PaintHomeItemSO::Read(const Engine::ContentNode& node) {
    PaintHomeItemSO item;
    item.ReadBase(node);
    item.s = node["s"].Bool();
    item.paintType = ReadEnum<EPaintType>(node["paintType"]);
    item.colorID = node["colorID"].Float();
    return item;
}

ContentJson PaintHomeItemSO::ToJson() const {
    ContentJson json = ContentJson::object();
    WriteBase(json);
    json["s"] = s;
    json["paintType"] = JsonEnum(paintType);
    json["colorID"] = JsonFloat(colorID);
    return json;
}

}  // namespace Game
