/*
 * Builds a level from its content record, checks the shape of its nail list and writes the level
 * back under the same keys. Load opens the file and passes its root to Read, which hands the same
 * problem list on to the nail records. The granted gifts are not stored but worked out from the
 * gift list at each call.
 */
#include "game/data/LevelInforDataSO.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/ContentFile.h"
#include "game/data/ContentReads.h"

namespace Game {

void LevelInforDataSO::SetNailLevelInfors(std::vector<Game::NailLevelInfor> value) {
    nailLevelInfors = std::move(value);
}

void LevelInforDataSO::SetLevelGiftInfors(std::vector<LevelGiftInfor> value) {
    levelGiftInfors = std::move(value);
}

// The flag is tested before the duplicate check, so a gift that is not unlockable cannot hide a
// later one with its identifier. Identifiers 4 (not unlockable), 4, 7, 4 give the second and third
// gifts.
std::vector<LevelGiftInfor> LevelInforDataSO::GetAvalableGift() const {
    std::vector<LevelGiftInfor> available;
    for (const LevelGiftInfor& gift : levelGiftInfors) {
        if (!gift.Unlockable()) continue;
        // Equals ignores the item type, so two gifts of different types with the same identifier
        // count as one and the earlier is kept.
        const bool listed = std::any_of(available.begin(), available.end(),
                                        [&](const LevelGiftInfor& g) { return g.Equals(gift); });
        if (!listed) available.push_back(gift);
    }
    return available;
}

std::shared_ptr<LevelInforDataSO> LevelInforDataSO::Load(std::string_view resourcePath,
                                                         ContentProblems& problems) {
    return ReadContentFile(resourcePath, problems, [&](const Engine::ContentNode& root) {
        return Read(root, std::string(resourcePath), problems);
    });
}

std::shared_ptr<LevelInforDataSO> LevelInforDataSO::Read(const Engine::ContentNode& root,
                                                         std::string resourcePath,
                                                         ContentProblems& problems) {
    auto level = std::make_shared<LevelInforDataSO>(std::move(resourcePath));
    level->maskID = root["maskID"].Int();
    level->bgID = root["bgID"].Int();
    level->skinID = root["skinID"].Int();
    level->giftSkin = root["giftSkin"].String();
    level->totalSecondToUnlock = root["totalSecondToUnlock"].Int();
    level->designType = ReadEnum<EDesignType>(root["designType"]);
    const Engine::ContentNode nails = root["nailLevelInfors"];
    level->nailLevelInfors =
        ReadList<Game::NailLevelInfor>(nails, [&](const Engine::ContentNode& nail) {
            return Game::NailLevelInfor::Read(nail, problems);
        });
    // The count is compared only when the node holds an array, so a node of another kind does not
    // also get a message about its count.
    if (nails.HoldsArray() && level->nailLevelInfors.size() != kNailCount) {
        nails.Fail(fmt::format("expected {} nail records, found {}", kNailCount,
                               level->nailLevelInfors.size()));
    }
    // NailLevelInfor(index) finds a nail by position, so each record's id has to match its place.
    // Ids 0, 1, 3 fail at position 2, which must have id 2.
    for (std::size_t i = 0; i < level->nailLevelInfors.size(); ++i) {
        if (level->nailLevelInfors[i].ID() != static_cast<int>(i)) {
            nails.At(i)["id"].Fail(fmt::format("nail record {} must have id {}, not {}", i, i,
                                               level->nailLevelInfors[i].ID()));
        }
    }
    level->levelGiftInfors =
        ReadList<LevelGiftInfor>(root["levelGiftInfors"], &LevelGiftInfor::Read);
    return level;
}

ContentJson LevelInforDataSO::ToJson() const {
    ContentJson json = ContentJson::object();
    json["maskID"] = maskID;
    json["bgID"] = bgID;
    json["skinID"] = skinID;
    // Writes the stored name, not the result of GiftSkin(), so an empty name stays empty in the
    // file instead of turning into "1".
    json["giftSkin"] = giftSkin;
    json["totalSecondToUnlock"] = totalSecondToUnlock;
    json["designType"] = JsonEnum(designType);
    // Started as an array so that a level without nails is written with an empty list.
    ContentJson nails = ContentJson::array();
    for (const Game::NailLevelInfor& nail : nailLevelInfors) nails.push_back(nail.ToJson());
    json["nailLevelInfors"] = std::move(nails);
    ContentJson gifts = ContentJson::array();
    for (const LevelGiftInfor& gift : levelGiftInfors) gifts.push_back(gift.ToJson());
    json["levelGiftInfors"] = std::move(gifts);
    return json;
}

}  // namespace Game
