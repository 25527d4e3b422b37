/*
 * Builds the pair in constructor order, worldClamp first, since ToOverview divides by it.
 */
#include "game/data/UIWorldClamp.h"

#include "game/data/ContentReads.h"

namespace Game {

UIWorldClamp UIWorldClamp::Read(const Engine::ContentNode& node) {
    return {ReadVector2(node["worldClamp"]), ReadVector2(node["uiClamp"])};
}

}  // namespace Game
