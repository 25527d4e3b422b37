/*
 * Reads a board from its content file, writes it back as JSON, and fills its item list through two
 * authoring commands that each replace the old list. Read and ToJson use the same five keys, so a
 * key changed in one must change in the other.
 */
#include "game/data/CollectionBoardDataSO.h"

#include "game/data/ContentFile.h"
#include "game/data/ContentReads.h"
#include "game/data/DataFactorySO2.h"

namespace Game {

void CollectionBoardDataSO::GenerateID(int a, int b) {
    listItemID.clear();
    // The end is exclusive: a = 3 and b = 6 give 3, 4, 5.
    for (int i = a; i < b; ++i) listItemID.push_back(i);
}

void CollectionBoardDataSO::GetSOFromSprite(EItemType type, const DataFactorySO2& catalog) {
    // Cleared before the type test, so an unsupported type ends with no items instead of the
    // previous ones.
    listItemID.clear();
    if (type != EItemType::Pattern && type != EItemType::Sticker) return;
    for (const std::string& picture : temps) {
        listItemID.push_back(type == EItemType::Pattern ? catalog.FindPatternID(picture)
                                                        : catalog.FindStickerID(picture));
    }
}

std::shared_ptr<CollectionBoardDataSO> CollectionBoardDataSO::Load(std::string_view resourcePath,
                                                                   ContentProblems& problems) {
    return ReadContentFile(resourcePath, problems, [&](const Engine::ContentNode& root) {
        // The board keeps its path, so the view is copied into a string of its own.
        return Read(root, std::string(resourcePath));
    });
}

std::shared_ptr<CollectionBoardDataSO> CollectionBoardDataSO::Read(const Engine::ContentNode& root,
                                                                   std::string resourcePath) {
    auto board = std::make_shared<CollectionBoardDataSO>(std::move(resourcePath));
    board->temps = ReadStringList(root["temps"]);
    board->listItemID = ReadIntList(root["listItemID"]);
    board->mapID = root["mapID"].Int();
    board->id = root["id"].Int();
    board->itemType = ReadEnum<EItemType>(root["itemType"]);
    return board;
}

ContentJson CollectionBoardDataSO::ToJson() const {
    ContentJson json = ContentJson::object();
    json["temps"] = temps;
    json["listItemID"] = listItemID;
    json["mapID"] = mapID;
    json["id"] = id;
    json["itemType"] = JsonEnum(itemType);
    return json;
}

}  // namespace Game
