#pragma once
// One item of the catalog that a player can own: a polish, a pattern or a sticker (icons
// are stickers). It is named by (item type, identifier) and shown on one board of one
// home map; -1 stands for "no map" and "no board".
#include "engine/core/ContentReader.h"
#include "game/data/ContentWrites.h"
#include "game/data/EItemType.h"

namespace Game {

class HomeItemSO {
public:
    HomeItemSO() = default;
    HomeItemSO(int mapID, int boardID) : mapID(mapID), boardID(boardID) {}
    HomeItemSO(int mapID, int boardID, int id) : mapID(mapID), boardID(boardID), id(id) {}
    virtual ~HomeItemSO() = default;
    HomeItemSO(const HomeItemSO&) = default;
    HomeItemSO& operator=(const HomeItemSO&) = default;

    bool UnlockByDefault() const { return u; }
    // Owned from the start; there is no way back.
    void SetUnlockByDefault() { u = true; }
    int MapID() const { return mapID; }
    void SetMapID(int value) { mapID = value; }
    int BoardID() const { return boardID; }
    void SetBoardID(int value) { boardID = value; }
    int ID() const { return id; }
    void SetID(int value) { id = value; }
    EItemType ItemType() const { return itemType; }
    void SetItemType(EItemType value) { itemType = value; }

protected:
    // The base fields, read from and written to an item's record.
    void ReadBase(const Engine::ContentNode& node);
    void WriteBase(ContentJson& json) const;

private:
    bool u = false;
    int mapID = -1;
    int boardID = -1;
    int id = -1;
    EItemType itemType = EItemType::Pattern;
};

}  // namespace Game
