/*
 * Builds an exception whose what() text is its lines joined by newlines.
 */
#include "engine/core/ContentError.h"

#include <fmt/format.h>

namespace Engine {

// The base is initialised before lines_, so the join reads the lines before they are moved away.
ContentError::ContentError(std::vector<std::string> lines)
    : std::runtime_error(fmt::format("{}", fmt::join(lines, "\n"))), lines_(std::move(lines)) {}

}  // namespace Engine
