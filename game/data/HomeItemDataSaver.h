#pragma once
// The key of one owned item: (item type, identifier) of the catalog. Keys are equal when
// both parts are; lists of keys are searched with that equality.
#include "framework/data/DataFields.h"
#include "game/data/EItemType.h"

namespace Game {

class HomeItemDataSaver {
public:
    HomeItemDataSaver() = default;
    HomeItemDataSaver(EItemType itemType, int id) : id(id), itemType(itemType) {}

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    EItemType ItemType() const { return itemType; }
    void SetItemType(EItemType value) { itemType = value; }

    bool Equals(const HomeItemDataSaver& other) const {
        return id == other.id && itemType == other.itemType;
    }
    friend bool operator==(const HomeItemDataSaver& a, const HomeItemDataSaver& b) {
        return a.Equals(b);
    }

    void PersistentFields(LFramework::DataFields& field) {
        field("id", id);
        field("itemType", itemType);
    }

private:
    int id = -1;
    EItemType itemType = EItemType::Pattern;
};

}  // namespace Game
