#pragma once
// What the pickers do with their lists of item records: shuffle them by random swaps,
// move the guided design's item into its cell, and number the records by position.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Game::RecordList {

// Swaps made by a shuffle of a picker's list.
inline constexpr int kShuffleSwaps = 50;

// Two indices drawn independently (possibly the same) and swapped, `swaps` times.
template <class TData>
void Shuffle(std::vector<TData>& records, int swaps = kShuffleSwaps) {
    const int count = static_cast<int>(records.size());
    if (count == 0) return;
    for (int i = 0; i < swaps; ++i) {
        const int a = Engine::Random::Range(0, count);
        const int b = Engine::Random::Range(0, count);
        std::swap(records[static_cast<std::size_t>(a)], records[static_cast<std::size_t>(b)]);
    }
}

// Swaps the matching records, in increasing order, with the one at `index`; only the
// first match when `firstOnly`. A list too short to have that index stays as it is.
template <class TData>
void MoveTo(std::vector<TData>& records, std::size_t index,
            const std::function<bool(const TData&)>& matches, bool firstOnly) {
    if (records.size() <= index) return;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!matches(records[i])) continue;
        std::swap(records[i], records[index]);
        if (firstOnly) return;
    }
}

template <class TData>
void NumberByPosition(std::vector<TData>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) records[i].realIndex = static_cast<int>(i);
}

}  // namespace Game::RecordList
