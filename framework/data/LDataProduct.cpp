/*
 * Every call ends in the GetProduct that takes a text id, so even reading a count can add an
 * entry, which the next save writes.
 */
#include "framework/data/LDataProduct.h"

namespace LFramework {

// The default matters only on creation: once "3" was made with 5, asking again with 0 still finds
// 5. Map entries do not move, so the reference survives later insertions.
LData<int>& LDataProduct::GetProduct(std::string_view id, int defaultValue) {
    auto& products = Instance()._products;
    auto found = products.find(id);
    if (found == products.end()) {
        found = products.emplace(std::string(id), LData<int>(defaultValue)).first;
    }
    return found->second;
}

LData<int>& LDataProduct::GetProduct(LProduct product, int defaultValue) {
    return GetProduct(ProductId(product), defaultValue);
}

int LDataProduct::GetProductValue(std::string_view id, int defaultValue) {
    return GetProduct(id, defaultValue).Data();
}

int LDataProduct::GetProductValue(LProduct product, int defaultValue) {
    return GetProductValue(ProductId(product), defaultValue);
}

void LDataProduct::SetProductValue(std::string_view id, int value) {
    GetProduct(id, 0).SetData(value);
}

void LDataProduct::SetProductValue(LProduct product, int value) {
    SetProductValue(ProductId(product), value);
}

}  // namespace LFramework
