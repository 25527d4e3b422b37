/*
 * Converts one gift between its content record and memory, using the same keys in both directions.
 */
#include "game/data/LevelGiftInfor.h"

#include "game/data/ContentReads.h"

namespace Game {

LevelGiftInfor LevelGiftInfor::Read(const Engine::ContentNode& node) {
    LevelGiftInfor gift;
    gift.id = node["id"].Int();
    gift.cl = node["cl"].Float();
    gift.itemType = ReadEnum<EItemType>(node["itemType"]);
    // The flag is only stored here; LevelInforDataSO::GetAvalableGift is what leaves out gifts
    // where it is false.
    gift.u = node["u"].Bool();
    gift.unlockType = ReadEnum<EUnlockType>(node["unlockType"]);
    return gift;
}

ContentJson LevelGiftInfor::ToJson() const {
    ContentJson json = ContentJson::object();
    json["id"] = id;
    json["cl"] = JsonFloat(cl);
    json["itemType"] = JsonEnum(itemType);
    json["u"] = u;
    json["unlockType"] = JsonEnum(unlockType);
    return json;
}

}  // namespace Game
