/*
 * Holds one map's number and boards, and moves them between JSON and memory. Load reads the map
 * file first, then the board files it names, and ToJson writes the boards back as resource paths.
 * SetMapAndBoardID copies the numbers outward into boards and catalog items, so it has to run
 * again after the map's number or board list changes.
 */
#include "game/data/MapDataSO.h"

#include "game/data/ContentFile.h"
#include "game/data/ContentReads.h"
#include "game/data/DataFactorySO2.h"

namespace Game {

void MapDataSO::SetCollectionData(std::vector<CollectionBoardPtr> boards) {
    collectionDataSO = std::move(boards);
}

void MapDataSO::SetMapAndBoardID(DataFactorySO2& catalog) {
    for (const CollectionBoardPtr& board : collectionDataSO) {
        board->SetMapID(id);
        // An item listed by two boards gets the later board's number last, so board order decides.
        for (const int itemID : board->ListItemID()) {
            HomeItemSO* item = catalog.FindItem(board->ItemType(), itemID);
            if (!item) continue;
            item->SetMapID(id);
            item->SetBoardID(board->ID());
        }
    }
}

std::shared_ptr<MapDataSO> MapDataSO::Load(std::string_view resourcePath,
                                           ContentProblems& problems) {
    auto map = std::make_shared<MapDataSO>(std::string(resourcePath));
    const std::vector<std::string> boards =
        ReadContentFile(resourcePath, problems, [&](const Engine::ContentNode& root) {
            map->id = root["id"].Int();
            return ReadStringList(root["collectionDataSO"]);
        });
    for (const std::string& path : boards) {
        // A board that yields null is left out, so the list can be shorter than the file's.
        if (CollectionBoardPtr board = CollectionBoardDataSO::Load(path, problems)) {
            map->collectionDataSO.push_back(std::move(board));
        }
    }
    return map;
}

ContentJson MapDataSO::ToJson() const {
    ContentJson boards = ContentJson::array();
    for (const CollectionBoardPtr& board : collectionDataSO)
        boards.push_back(board->ResourcePath());
    ContentJson json = ContentJson::object();
    json["collectionDataSO"] = std::move(boards);
    json["id"] = id;
    return json;
}

}  // namespace Game
