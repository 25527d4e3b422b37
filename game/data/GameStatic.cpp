/*
 * Holds the values that scenes pass to each other in a single struct, which the accessors reach
 * through The(). The list and string getters return references into that struct, so a held
 * reference sees later changes made by the matching setter. The start-up values are the struct's
 * own member initializers, and the registered reset restores them together.
 */
#include "game/data/GameStatic.h"

#include "engine/core/StaticState.h"

namespace Game {

namespace {

// A new field needs its start-up value as an initializer here, because the reset relies on a
// default-built Values.
struct Values {
    GameStatic::ItemList listUnlockItem;
    GameStatic::ItemList listBonusUnlockItem;
    std::string giftSkin = "1";
    bool selectNail = false;
    int currentLevel = 2;
    EGameplayType gameplayType = EGameplayType::FreeDesign;
    EDesignType designType = EDesignType::Nail;
    bool isCompleteLevel = false;
};

// Built on the first call, so it can be used even while other globals are still being initialized.
Values& The() {
    static Values values;
    return values;
}
// Assigns over the existing struct instead of replacing it, so references from the getters stay
// bound and then show start values, such as skin "1".
const Engine::StaticState::Registration kReset{[] { The() = Values{}; }};

}  // namespace

const GameStatic::ItemList& GameStatic::ListUnlockItem() {
    return The().listUnlockItem;
}
void GameStatic::SetListUnlockItem(ItemList items) {
    The().listUnlockItem = std::move(items);
}
const GameStatic::ItemList& GameStatic::ListBonusUnlockItem() {
    return The().listBonusUnlockItem;
}
void GameStatic::SetListBonusUnlockItem(ItemList items) {
    The().listBonusUnlockItem = std::move(items);
}
const std::string& GameStatic::GiftSkin() {
    return The().giftSkin;
}
void GameStatic::SetGiftSkin(std::string skin) {
    The().giftSkin = std::move(skin);
}
bool GameStatic::SelectNail() {
    return The().selectNail;
}
void GameStatic::SetSelectNail(bool value) {
    The().selectNail = value;
}
int GameStatic::CurrentLevel() {
    return The().currentLevel;
}
void GameStatic::SetCurrentLevel(int level) {
    The().currentLevel = level;
}
EGameplayType GameStatic::GameplayType() {
    return The().gameplayType;
}
void GameStatic::SetGameplayType(EGameplayType type) {
    The().gameplayType = type;
}
EDesignType GameStatic::DesignType() {
    return The().designType;
}
void GameStatic::SetDesignType(EDesignType type) {
    The().designType = type;
}
bool GameStatic::IsCompleteLevel() {
    return The().isCompleteLevel;
}
void GameStatic::SetIsCompleteLevel(bool value) {
    The().isCompleteLevel = value;
}

}  // namespace Game
