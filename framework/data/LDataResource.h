#pragma once
// The player's amounts of coins, gems and lives, each 0 until earned.
#include <string_view>

#include "framework/data/DataFields.h"
#include "framework/data/LData.h"
#include "framework/data/LDataBlock.h"
#include "framework/data/LResourceType.h"

namespace LFramework {

class LDataResource : public LDataBlock<LDataResource> {
public:
    static constexpr std::string_view kFullTypeName = "LFramework.LDataResource";

    // The holder of the player's amount of `type`; none for Free, which has no amount.
    static LData<int>* GetResourceData(LResourceType type);

    void PersistentFields(DataFields& field) {
        field("_resourceCoin", _resourceCoin);
        field("_resourceGem", _resourceGem);
        field("_resourceLive", _resourceLive);
    }

private:
    LData<int> _resourceCoin{0};
    LData<int> _resourceGem{0};
    LData<int> _resourceLive{0};
};

}  // namespace LFramework
