#pragma once
// A count per product id (how many of a product the player has, say), each kept in its
// own holder so that it can be watched. A product the player never had gets its holder
// on first use.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/data/DataFields.h"
#include "framework/data/LData.h"
#include "framework/data/LDataBlock.h"
#include "framework/data/LProduct.h"

namespace LFramework {

class LDataProduct : public LDataBlock<LDataProduct> {
public:
    static constexpr std::string_view kFullTypeName = "LFramework.LDataProduct";

    // The holder of `id`, made with `defaultValue` when there is none yet.
    static LData<int>& GetProduct(std::string_view id, int defaultValue);
    static LData<int>& GetProduct(LProduct product, int defaultValue);
    static int GetProductValue(std::string_view id, int defaultValue);
    static int GetProductValue(LProduct product, int defaultValue);
    // A missing holder starts at 0, so writing 0 there reports no change.
    static void SetProductValue(std::string_view id, int value);
    static void SetProductValue(LProduct product, int value);

    void PersistentFields(DataFields& field) { field("_products", _products); }

private:
    std::map<std::string, LData<int>, std::less<>> _products;
};

}  // namespace LFramework
