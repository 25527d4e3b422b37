#pragma once
// Random bytes from the operating system's cryptographic source, for the mixing
// that must not follow the engine's seeded generator.
#include <cstdint>

namespace LFramework {

// Throws std::system_error when the system source is unavailable.
std::uint8_t CryptoRandomByte();

}  // namespace LFramework
