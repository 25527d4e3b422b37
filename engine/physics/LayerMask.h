#pragma once
// A set of object layers 0..31 as bits: layer n is 1 << n.
#include <cstdint>

namespace Engine {

using LayerMask = std::uint32_t;

inline constexpr LayerMask kEverythingLayerMask = 0xFFFFFFFFu;

constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

// A layer outside 0..31 is in no mask.
constexpr bool LayerInMask(int layer, LayerMask mask) {
    return (LayerBit(layer) & mask) != 0;
}

}  // namespace Engine
