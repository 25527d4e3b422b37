/*
 * Applies a price or reward to the player's amount; a type without a holder throws rather than
 * counting as unaffordable.
 */
#include "framework/data/LResourceValue.h"

#include <fmt/format.h>

#include "framework/data/LResourceExtensions.h"

namespace LFramework {

void LResourceValue::AddSelf() const {
    LResourceExtensions::AddValue(_type, _count);
}

bool LResourceValue::IsAffordable() const {
    return LResourceExtensions::GetValue(_type) >= _count;
}

bool LResourceValue::Spend() const {
    // With 5 held, a count of 5 leaves 0, while 6 takes nothing.
    if (!IsAffordable()) return false;
    LResourceExtensions::AddValue(_type, -_count);
    return true;
}

std::string LResourceValue::ToString() const {
    return fmt::format("{} {}", _count, ResourceTypeName(_type));
}

}  // namespace LFramework
