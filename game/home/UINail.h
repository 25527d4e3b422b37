#pragma once
// The home panel's five-nail preview of a level: each nail drawn from its target. It
// also builds itself when ConstructHome tells a level.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/home/UINailItem.h"

namespace Game {

class UINail : public MessengerBehaviour {
public:
    // Set in the scene.
    std::vector<Engine::Ref<UINailItem>> listUINailItem;

    void Construct(const LevelInforDataSO& levelInforSO);

    void AddListener() override;
    void RemoveListener() override;

protected:
private:
    void GenerateFromSO(std::shared_ptr<const LevelInforDataSO> level);
};

}  // namespace Game
