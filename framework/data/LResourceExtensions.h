#pragma once
// The player's amount of one resource type, read and changed through its holder, so
// every change reaches the holder's watchers. Free has no amount: reading or changing
// it is a programming error and throws std::invalid_argument.
#include "framework/data/LData.h"
#include "framework/data/LResourceType.h"

namespace LFramework::LResourceExtensions {

// The holder; none for Free.
LData<int>* GetData(LResourceType type);
int GetValue(LResourceType type);
// Adds `value` (negative to spend) to the current amount.
void AddValue(LResourceType type, int value);
void SetValue(LResourceType type, int value);

}  // namespace LFramework::LResourceExtensions
