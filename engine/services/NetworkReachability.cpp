/*
 * Gives a new Network its fixed starting answer and routes the static query to the current world's
 * instance.
 */
#include "engine/services/NetworkReachability.h"

#include "engine/core/World.h"

namespace Engine {

Network::Network(World& /*world*/)
    : backend_(std::make_unique<FixedNetwork>(NetworkReachability::ReachableViaLocalAreaNetwork)) {}

NetworkReachability Network::InternetReachability() {
    return World::Current().Service<Network>().Reachability();
}

}  // namespace Engine
