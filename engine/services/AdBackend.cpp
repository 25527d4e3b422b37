/*
 * Creates the simulator at the first request, so a network set before then keeps ads.json from
 * being read.
 */
#include "engine/services/AdBackend.h"

#include "engine/services/AdNetworkSimulator.h"
#include "engine/storage/DataFolder.h"

namespace Engine {

AdNetwork& AdBackend::Network() {
    if (!network_) {
        network_ = std::make_unique<AdNetworkSimulator>(
            AdNetworkSettings::Load(DataFolder::Path() / AdNetworkSettings::kFileName));
    }
    return *network_;
}

}  // namespace Engine
