#pragma once
// One collection board of a home map: a grid of cells, cell i showing item i of the
// board's definition (for polish boards, the showable ones in order), each unlocked
// when the player owns it. The cells of a board are all of the board's item type.
// Pictures are held only while the board's map is near the view.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/CollectionBoardDataSO.h"
#include "game/data/EItemType.h"
#include "game/home/CollectionItemUI.h"

namespace Game {

class BoardUI : public Engine::Component {
public:
    // Set in the scene. The background's picture, by name.
    Engine::Ref<Engine::SpriteRenderer> bgRenderer;
    std::string bgPicture;
    EItemType itemType = EItemType::Paint;
    std::shared_ptr<const CollectionBoardDataSO> collectionBoardDataSO;
    std::vector<Engine::Ref<CollectionItemUI>> listCollectionItemUI;

    void Construct();
    // Whether the board shows its pictures (its background, its patterns and stickers): only
    // while its map is near the view (MapUI), so the far maps of the row hold none of them
    // decoded. The cells keep their items, and their locks, either way.
    void HoldPictures(bool held);
    bool PicturesHeld() const { return picturesHeld; }
    // Unlocks every cell whose item the player owns.
    void CheckUnlockState();
    CollectionItemUI* FindItemByID(int itemID) const;

    int BoardID() const { return collectionBoardDataSO ? collectionBoardDataSO->ID() : -1; }
    int ID() const { return id; }
    void SetID(int value) { id = value; }
    EItemType ItemType() const { return itemType; }
    void SetItemType(EItemType value) { itemType = value; }
    const std::vector<Engine::Ref<CollectionItemUI>>& ListCollectionItemUI() const {
        return listCollectionItemUI;
    }

protected:
    void Start() override { Construct(); }

private:
    void ConstructPatterns();
    void ConstructPaints();
    void ConstructStickers();

    int id = 0;
    bool constructed = false;
    bool picturesHeld = false;
};

}  // namespace Game
