// The automation script parser.
#include <cstdint>
#include <string_view>

#include "app/lib/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)Game::App::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size),
                                 "fuzz.jsonl");
    return 0;
}
