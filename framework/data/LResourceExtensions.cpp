/*
 * Reads and changes a resource amount through the holder that LDataResource gives for its type.
 * Reads and writes share one lookup that throws when there is no holder, while GetData hands the
 * null back for its caller to check.
 */
#include "framework/data/LResourceExtensions.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/data/LDataResource.h"

namespace LFramework::LResourceExtensions {

namespace {

LData<int>& Amount(LResourceType type) {
    LData<int>* holder = GetData(type);
    if (!holder) {
        throw std::invalid_argument(
            fmt::format("the resource type {} has no amount", ResourceTypeName(type)));
    }
    return *holder;
}

}  // namespace

LData<int>* GetData(LResourceType type) {
    return LDataResource::GetResourceData(type);
}

int GetValue(LResourceType type) {
    return Amount(type).Data();
}

void AddValue(LResourceType type, int value) {
    LData<int>& amount = Amount(type);
    // With 10 held, a value of -3 stores 7.
    amount.SetData(value + amount.Data());
}

void SetValue(LResourceType type, int value) {
    Amount(type).SetData(value);
}

}  // namespace LFramework::LResourceExtensions
