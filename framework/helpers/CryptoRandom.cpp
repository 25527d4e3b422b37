/*
 * Fetches each random byte with its own getrandom call, keeping no buffer or other state between
 * calls.
 */
#include "framework/helpers/CryptoRandom.h"

// Emscripten's <sys/random.h> uses size_t without declaring it.
#include <cstddef>

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace LFramework {

std::uint8_t CryptoRandomByte() {
    std::uint8_t byte = 0;
    for (;;) {
        const ssize_t got = getrandom(&byte, 1, 0);
        if (got == 1) return byte;
        // EINTR means a signal interrupted the call, so the loop tries again; other errors throw.
        if (got < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
    }
}

}  // namespace LFramework
