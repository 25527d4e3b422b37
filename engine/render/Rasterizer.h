#pragma once
// Executes a draw list on a render target. The target is cut into bands of rows that
// the thread pool shares out; every band runs the whole list over its own rows, so the
// pixels are the same for any number of threads.
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ThreadPool.h"

namespace Engine {

// The list must have been made for the target's size.
void ExecuteDrawList(const DrawList& list, RenderTarget& target, ThreadPool& pool);
// Only the pixels inside the regions (which must not overlap): each comes out as the whole
// list would leave it, the rest of the target is left alone.
void ExecuteDrawList(const DrawList& list, RenderTarget& target, ThreadPool& pool,
                     std::span<const RectInt> regions);

}  // namespace Engine
