#pragma once
// A look at CBOR bytes (RFC 8949) before anything decodes them: whether they hold
// exactly one item whose declared sizes fit the bytes there are and whose nesting stays
// within a limit. A header may declare 2^63 entries or nest a million levels deep; the
// decoder would then reserve without end or recurse off the stack, so such bytes are
// refused here, with what was wrong and where. The walk itself keeps its own stack and
// uses memory in proportion to the depth limit only.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

struct CborLimits {
    std::size_t maxDepth = 64;
};

// Empty when the bytes are one well-shaped item; else what is wrong, at which byte.
std::string CborShapeProblem(std::span<const std::uint8_t> bytes, CborLimits limits = {});

}  // namespace Engine
