#pragma once
// The fuzz targets, one for every decoder of outside data. Each takes one input and must
// never crash, hang or leak whatever the bytes. The fuzz build gives each its libFuzzer
// entry point; the test suite replays the seed corpora and a fixed set of mutants of
// them through the same functions, so every build runs them.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Fuzzing {

int SaveBlocks(const std::uint8_t* data, std::size_t size);
int Content(const std::uint8_t* data, std::size_t size);
int Script(const std::uint8_t* data, std::size_t size);
int RemoteValues(const std::uint8_t* data, std::size_t size);
int Png(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;  // also the folder of its seed corpus
    int (*run)(const std::uint8_t* data, std::size_t size);
};

inline constexpr Target kTargets[] = {
    {"save_blocks", SaveBlocks},     {"content", Content}, {"script", Script},
    {"remote_values", RemoteValues}, {"png", Png},
};

}  // namespace Fuzzing

#ifdef GLAMORIA_FUZZ_ENTRY_POINT
#define GLAMORIA_FUZZ_ENTRY(target)                                                     \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return target(data, size);                                                      \
    }
#else
#define GLAMORIA_FUZZ_ENTRY(target)
#endif
