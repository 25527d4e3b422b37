/*
 * Passes a level's nails to the preview's items by index, on a direct Construct or on the
 * ConstructHome message, which is heard between AddListener and RemoveListener.
 */
#include "game/home/UINail.h"

#include "framework/events/Messenger.h"

namespace Game {

using LFramework::Messenger;

void UINail::AddListener() {
    Messenger::AddListener<std::shared_ptr<const LevelInforDataSO>>(
        GameEvent::ConstructHome, {this, &UINail::GenerateFromSO});
}

void UINail::RemoveListener() {
    Messenger::RemoveListener<std::shared_ptr<const LevelInforDataSO>>(
        GameEvent::ConstructHome, {this, &UINail::GenerateFromSO});
}

// A null level leaves the preview as it was.
void UINail::GenerateFromSO(std::shared_ptr<const LevelInforDataSO> level) {
    if (level) Construct(*level);
}

void UINail::Construct(const LevelInforDataSO& levelInforSO) {
    const auto& nails = levelInforSO.NailLevelInfors();
    // The shorter list ends the loop: with five items and three nails, items 3 and 4 keep their
    // earlier look.
    for (std::size_t i = 0; i < listUINailItem.size() && i < nails.size(); ++i)
        if (listUINailItem[i]) listUINailItem[i]->GenerateFromSO(nails[i], levelInforSO);
}

}  // namespace Game
