#pragma once
// What every fuzz target shares: a scratch folder of its own for the files an input
// becomes, and a quiet log (a decoder's warnings would drown the fuzzer's own output).
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Fuzzing {

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        Engine::Log::SetEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "glamoria-fuzz-XXXXXX");
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Replaces the file at `relative` inside the scratch folder with the input.
inline std::filesystem::path Put(const std::filesystem::path& relative, const std::uint8_t* data,
                                 std::size_t size) {
    const std::filesystem::path path = Scratch() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace Fuzzing
