#pragma once
// One collection board of a home map: the catalog items of one item type it shows, in
// cell order (-1 marks a cell whose picture matched no item), its number within its
// map and the map that holds it. The game reads only the number and the items.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentReader.h"
#include "game/data/ContentProblems.h"
#include "game/data/ContentWrites.h"
#include "game/data/EItemType.h"

namespace Game {

class DataFactorySO2;

class CollectionBoardDataSO {
public:
    explicit CollectionBoardDataSO(std::string resourcePath = {})
        : resourcePath_(std::move(resourcePath)) {}

    const std::vector<int>& ListItemID() const { return listItemID; }
    void SetListItemID(std::vector<int> ids) { listItemID = std::move(ids); }
    EItemType ItemType() const { return itemType; }
    void SetItemType(EItemType value) { itemType = value; }
    int MapID() const { return mapID; }
    void SetMapID(int value) { mapID = value; }
    int ID() const { return id; }
    void SetID(int value) { id = value; }
    // Authoring input: the names of the pictures to place, in cell order.
    const std::vector<std::string>& Temps() const { return temps; }
    void SetTemps(std::vector<std::string> names) { temps = std::move(names); }

    // Authoring commands (the content tool runs them; the game never does).
    // The items become a, a+1, ..., b-1 (none when b <= a).
    void GenerateID(int a, int b);
    // The items become one identifier per picture of temps: the pattern named like it
    // or the sticker with that picture, -1 where none matches; no items for any other
    // item type.
    void GetSOFromSprite(EItemType itemType, const DataFactorySO2& catalog);

    const std::string& ResourcePath() const { return resourcePath_; }

    static std::shared_ptr<CollectionBoardDataSO> Load(std::string_view resourcePath,
                                                       ContentProblems& problems);
    static std::shared_ptr<CollectionBoardDataSO> Read(const Engine::ContentNode& root,
                                                       std::string resourcePath);
    ContentJson ToJson() const;

private:
    std::string resourcePath_;
    std::vector<std::string> temps;
    std::vector<int> listItemID;
    int mapID = -1;
    int id = 0;
    EItemType itemType = EItemType::Pattern;
};

using CollectionBoardPtr = std::shared_ptr<CollectionBoardDataSO>;

}  // namespace Game
