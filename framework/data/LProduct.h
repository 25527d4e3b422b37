#pragma once
// Product ids as an enumeration. The game declares no products, so it has no members
// yet; a value that names no member is known by its number ("3"), and that text is its
// id in the product data.
#include <string>

namespace LFramework {

enum class LProduct : int {};

inline std::string ProductId(LProduct product) {
    return std::to_string(static_cast<int>(product));
}

}  // namespace LFramework
