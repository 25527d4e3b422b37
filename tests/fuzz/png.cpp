// The PNG reader that shows the pictures of the pictures folder.
#include <cstdint>
#include <span>

#include "engine/render/Png.h"
#include "tests/fuzz/FuzzTargets.h"

int Fuzzing::Png(const std::uint8_t* data, std::size_t size) {
    (void)Engine::DecodePng(std::span(data, size), "fuzz.png");
    return 0;
}

GLAMORIA_FUZZ_ENTRY(Fuzzing::Png)
