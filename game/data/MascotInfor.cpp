/*
 * Builds a mascot record from one content node by reading its number and two strings.
 */
#include "game/data/MascotInfor.h"

namespace Game {

MascotInfor MascotInfor::Read(const Engine::ContentNode& node) {
    MascotInfor mascot;
    mascot.id = node["id"].Int();
    mascot.mascotName = node["mascotName"].String();
    mascot.animName = node["animName"].String();
    return mascot;
}

}  // namespace Game
