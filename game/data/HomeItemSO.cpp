/*
 * Reads and writes the fields shared by catalog items; both methods use the same keys, so a key
 * renamed in one must be renamed in the other.
 */
#include "game/data/HomeItemSO.h"

#include "game/data/ContentReads.h"

namespace Game {

void HomeItemSO::ReadBase(const Engine::ContentNode& node) {
    u = node["u"].Bool();
    mapID = node["mapID"].Int();
    boardID = node["boardID"].Int();
    id = node["id"].Int();
    itemType = ReadEnum<EItemType>(node["itemType"]);
}

void HomeItemSO::WriteBase(ContentJson& json) const {
    json["u"] = u;
    json["mapID"] = mapID;
    json["boardID"] = boardID;
    json["id"] = id;
    json["itemType"] = JsonEnum(itemType);
}

}  // namespace Game
