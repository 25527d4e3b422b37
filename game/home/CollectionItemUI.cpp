/*
 * Switches a cell's sorting group and content, skipping whichever is not set.
 */
#include "game/home/CollectionItemUI.h"

namespace Game {

void CollectionItemUI::MakeLayerUpper(bool val) {
    if (sortingGroup) sortingGroup->SetEnabled(val);
}

void CollectionItemUI::ShowContainer(bool shown) {
    if (container) container->SetActive(shown);
}

}  // namespace Game
