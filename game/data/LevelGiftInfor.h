#pragma once
// One gift item of a level: the catalog item (item type, identifier), whether it is
// ever granted, and whether it comes with the completed level or as a bonus for a
// rewarded ad. Gifts are told apart by identifier alone (Equals), whatever their type.
#include "engine/core/ContentReader.h"
#include "game/data/ContentWrites.h"
#include "game/data/EItemType.h"
#include "game/data/EUnlockType.h"

namespace Game {

class LevelGiftInfor {
public:
    LevelGiftInfor() = default;
    LevelGiftInfor(int id, EItemType itemType, bool u, EUnlockType unlockType)
        : id(id), itemType(itemType), u(u), unlockType(unlockType) {}

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    // A colour carried by the record; nothing in the game reads it.
    float ColorValue() const { return cl; }
    void SetColorValue(float value) { cl = value; }
    EItemType ItemType() const { return itemType; }
    void SetItemType(EItemType value) { itemType = value; }
    // Only gifts with this flag are ever granted.
    bool Unlockable() const { return u; }
    void SetUnlockable(bool value) { u = value; }
    EUnlockType UnlockType() const { return unlockType; }
    void SetUnlockType(EUnlockType value) { unlockType = value; }

    // Same identifier; the item type is not compared.
    bool Equals(const LevelGiftInfor& other) const { return id == other.id; }

    static LevelGiftInfor Read(const Engine::ContentNode& node);
    ContentJson ToJson() const;

private:
    int id = 0;
    float cl = 0;
    EItemType itemType = EItemType::Pattern;
    bool u = false;
    EUnlockType unlockType = EUnlockType::Free;
};

}  // namespace Game
