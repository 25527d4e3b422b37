/*
 * Turns a resource type into text, falling back to the decimal number.
 */
#include "framework/data/LResourceType.h"

namespace LFramework {

std::string ResourceTypeName(LResourceType type) {
    switch (type) {
        case LResourceType::Free:
            return "Free";
        case LResourceType::Coin:
            return "Coin";
        case LResourceType::Gem:
            return "Gem";
        case LResourceType::Live:
            return "Live";
    }
    // Reached only by a value cast from outside the enumerators: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace LFramework
