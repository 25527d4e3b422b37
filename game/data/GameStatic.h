#pragma once
// What one scene hands to the next while the game runs, never saved: the level being
// played, hand or foot, level or free design, and the gifts just won. A new run starts
// with the start-up values below (the level 2 until the loading scene copies in the
// stored one).
#include <string>
#include <vector>

#include "game/data/EDesignType.h"
#include "game/data/EGameplayType.h"
#include "game/data/HomeItemSO.h"

namespace Game {

class GameStatic {
public:
    // Items of the catalog, which outlives every scene.
    using ItemList = std::vector<const HomeItemSO*>;

    static const ItemList& ListUnlockItem();
    static void SetListUnlockItem(ItemList items);
    static const ItemList& ListBonusUnlockItem();
    static void SetListBonusUnlockItem(ItemList items);
    static const std::string& GiftSkin();
    static void SetGiftSkin(std::string skin);
    static bool SelectNail();
    static void SetSelectNail(bool value);
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static EGameplayType GameplayType();
    static void SetGameplayType(EGameplayType type);
    static EDesignType DesignType();
    static void SetDesignType(EDesignType type);
    static bool IsCompleteLevel();
    static void SetIsCompleteLevel(bool value);
};

}  // namespace Game
