/*
 * Looks a mascot number up in the configured list and dresses the puppet by the entry found.
 */
#include "game/home/MascotSkin.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/data/GameConfigSO.h"

namespace Game {

const MascotInfor* FindMascot(int id) {
    const std::vector<MascotInfor>& mascots = GameConfigSO::MascotInfors();
    if (id < 0 || id >= static_cast<int>(mascots.size())) {
        Engine::Log::Warning("there is no mascot {}", id);
        return nullptr;
    }
    // Points into the configuration's own list; the caller does not own it.
    return &mascots[static_cast<std::size_t>(id)];
}

void WearMascot(Engine::PuppetAnimation& puppet, int id) {
    if (const MascotInfor* mascot = FindMascot(id)) puppet.SetSkin(mascot->AnimName());
    // Runs for an unknown number too, so the puppet restarts either way.
    puppet.Initialize(true);
}

}  // namespace Game
