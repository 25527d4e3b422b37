/*
 * Works out a map's centre from the edge it must touch.
 */
#include "game/home/MapInfor.h"

namespace Game {

void MapInfor::SetPosition(float prevItemPosition, float dir) {
    // With the edge at 10 and a width of 6, dir 1 gives 13 and dir -1 gives 7.
    worldPosition = prevItemPosition + width / 2 * dir;
    if (transform) {
        Engine::Vector3 at = transform->Position();
        at.x = worldPosition;
        transform->SetPosition(at);
    }
}

}  // namespace Game
