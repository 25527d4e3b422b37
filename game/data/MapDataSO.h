#pragma once
// One home map: its number (the map's real index in the home scene, which the catalog
// items' map numbers use) and its collection boards.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentReader.h"
#include "game/data/CollectionBoardDataSO.h"
#include "game/data/ContentProblems.h"
#include "game/data/ContentWrites.h"

namespace Game {

class DataFactorySO2;

class MapDataSO {
public:
    explicit MapDataSO(std::string resourcePath = {}) : resourcePath_(std::move(resourcePath)) {}

    const std::vector<CollectionBoardPtr>& CollectionData() const { return collectionDataSO; }
    void SetCollectionData(std::vector<CollectionBoardPtr> boards);
    int ID() const { return id; }
    void SetID(int value) { id = value; }

    // Authoring command: every board of the map takes the map's number, and every item
    // a board lists (looked up by the board's item type) takes the map's number and the
    // board's. Identifiers that name no item are skipped.
    void SetMapAndBoardID(DataFactorySO2& catalog);

    const std::string& ResourcePath() const { return resourcePath_; }

    // Reads the map and the board files it names; problems go to `problems`.
    static std::shared_ptr<MapDataSO> Load(std::string_view resourcePath,
                                           ContentProblems& problems);
    ContentJson ToJson() const;

private:
    std::string resourcePath_;
    std::vector<CollectionBoardPtr> collectionDataSO;
    int id = 0;
};

using MapDataPtr = std::shared_ptr<MapDataSO>;

}  // namespace Game
