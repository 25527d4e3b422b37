/*
 * Builds a pose from one node, with values in the constructor's parameter order.
 */
#include "game/data/NailTransformInfor.h"

namespace Game {

NailTransformInfor NailTransformInfor::Read(const Engine::ContentNode& node) {
    return {node["rotationZ"].Float(), node["x"].Float(), node["y"].Float(), node["scale"].Float()};
}

}  // namespace Game
