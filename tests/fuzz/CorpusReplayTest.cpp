// Every build replays the fuzz targets over their seed corpora (which keep the inputs of
// every crash ever found) and over a fixed set of mutants of those seeds: the same inputs
// on every run, so a failure here reproduces by running the test again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/storage/DataFolder.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fragments that reach decoders' edges: numbers past every integer and double, nesting,
// strings cut open, and CBOR heads declaring huge lengths.
const std::array<std::string_view, 14> kFragments{
    "1e999",
    "-1",
    "NaN",
    "null",
    "[[[[[[[[",
    "{\"\":",
    "\"",
    "18446744073709551617",
    "4294967299",
    "-2147483649",
    "\xff\xff",
    "\x9b\xff\xff\xff\xff\xff\xff\xff\xff",
    "\xbb\x7f\xff\xff\xff\xff\xff\xff\xff",
    "0.0000001e-400",
};

// One to four random edits of the seed: a flipped bit, an overwritten byte, a fragment
// inserted, a span removed or repeated, the end cut off.
Bytes Mutant(const Bytes& seed, std::mt19937& rng) {
    Bytes out = seed;
    auto below = [&](std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    const int edits = 1 + static_cast<int>(below(4));
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = below(out.size() + 1);
        switch (below(6)) {
            case 0:
                if (at < out.size()) out[at] ^= static_cast<std::uint8_t>(1u << below(8));
                break;
            case 1:
                if (at < out.size()) out[at] = static_cast<std::uint8_t>(below(256));
                break;
            case 2: {
                const std::string_view fragment = kFragments[below(kFragments.size())];
                out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), fragment.begin(),
                           fragment.end());
                break;
            }
            case 3: {
                const std::size_t length =
                    std::min(out.size() - std::min(at, out.size()), below(64) + 1);
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(at),
                          out.begin() + static_cast<std::ptrdiff_t>(at + length));
                break;
            }
            case 4: {
                const std::size_t length =
                    std::min(out.size() - std::min(at, out.size()), below(64) + 1);
                const Bytes span(out.begin() + static_cast<std::ptrdiff_t>(at),
                                 out.begin() + static_cast<std::ptrdiff_t>(at + length));
                out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), span.begin(), span.end());
                break;
            }
            default:
                out.resize(at);
                break;
        }
    }
    return out;
}

Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CorpusReplay : public ::testing::TestWithParam<Fuzzing::Target> {
protected:
    // The targets point the data and content folders at scratch folders of their own.
    void TearDown() override {
        Engine::DataFolder::SetPath(savedData_);
        Engine::Resources::SetContentFolder(savedContent_);
    }

private:
    std::filesystem::path savedData_ = Engine::DataFolder::Path();
    std::filesystem::path savedContent_ = Engine::Resources::ContentFolder();
};

TEST_P(CorpusReplay, SeedsAndTheirMutantsAreHandled) {
    const Fuzzing::Target target = GetParam();
    const std::filesystem::path folder =
        std::filesystem::path(GLAMORIA_FUZZ_CORPUS) / std::string(target.name);
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    ASSERT_FALSE(seeds.empty()) << folder;

    // About the same number of inputs for every target, however many seeds it has.
    constexpr std::size_t kInputs = 640;
    const std::size_t mutantsPerSeed = kInputs / seeds.size();
    std::mt19937 rng(1);
    for (const std::filesystem::path& path : seeds) {
        const Bytes seed = ReadAll(path);
        SCOPED_TRACE(path.filename().string());
        EXPECT_EQ(target.run(seed.data(), seed.size()), 0);
        for (std::size_t i = 0; i < mutantsPerSeed; ++i) {
            const Bytes input = Mutant(seed, rng);
            EXPECT_EQ(target.run(input.data(), input.size()), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDecoder, CorpusReplay, ::testing::ValuesIn(Fuzzing::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
