#pragma once
// One cell of a collection board: the catalog item it shows (by identifier), whether it
// is unlocked, and its visible content. The kinds (polish, pattern, sticker) say how a
// cell unlocks; the reward fly-in hides a cell's content and lifts it above its
// neighbours while an item flies in.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"

namespace Game {

class CollectionItemUI : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::SortingGroup> sortingGroup;
    Engine::Ref<Engine::GameObject> container;

    virtual void ReloadUI() {}
    virtual void Unlock() = 0;
    virtual void HideLock() {}

    // Lifts the cell above its neighbours (true) or lets it sort with them.
    void MakeLayerUpper(bool val);

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool value) { isUnlock = value; }

protected:
    bool WantsFrameCalls() const override { return false; }
    void ShowContainer(bool shown);

    bool isUnlock = false;
    int id = -1;
};

}  // namespace Game
