/*
 * Picks the live block's own holder for a resource type, so a caller's change reaches the stored
 * amount and its watchers directly.
 */
#include "framework/data/LDataResource.h"

namespace LFramework {

LData<int>* LDataResource::GetResourceData(LResourceType type) {
    switch (type) {
        case LResourceType::Coin:
            return &Instance()._resourceCoin;
        case LResourceType::Gem:
            return &Instance()._resourceGem;
        case LResourceType::Live:
            return &Instance()._resourceLive;
        case LResourceType::Free:
            break;
    }
    return nullptr;
}

}  // namespace LFramework
