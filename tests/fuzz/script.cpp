// The automation script parser.
#include <cstdint>
#include <string_view>

#include "app/lib/Script.h"
#include "tests/fuzz/FuzzTargets.h"

// The view carries an explicit length, so the input needs no terminator and may contain zero
// bytes.
int Fuzzing::Script(const std::uint8_t* data, std::size_t size) {
    (void)Game::App::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size),
                                 "fuzz.jsonl");
    return 0;
}

GLAMORIA_FUZZ_ENTRY(Fuzzing::Script)
