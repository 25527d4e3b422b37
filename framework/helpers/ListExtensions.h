#pragma once
// Helpers on lists. The random ones draw their indices from the engine's seeded
// generator, except Shuffle, which draws from the system's cryptographic source.
// Reading an element of an empty list throws std::out_of_range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/helpers/CryptoRandom.h"

namespace LFramework {

namespace detail {
template <class T>
std::size_t RandomIndex(const std::vector<T>& list) {
    return static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())));
}

// Exchanges the elements at two independently drawn indices, `swaps` times.
template <class T>
void RandomSwaps(std::vector<T>& list, std::size_t swaps) {
    if (list.empty()) return;
    for (std::size_t i = 0; i < swaps; ++i) {
        using std::swap;
        const std::size_t a = RandomIndex(list);
        const std::size_t b = RandomIndex(list);
        swap(list[a], list[b]);
    }
}
}  // namespace detail

template <class T>
const T& First(const std::vector<T>& list) {
    return list.at(0);
}

template <class T>
const T& Last(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Last of an empty list");
    return list.back();
}

template <class T>
const T& GetRandom(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("GetRandom of an empty list");
    return list[detail::RandomIndex(list)];
}

// A copy on which count random swaps are made.
template <class T>
std::vector<T> Mix(const std::vector<T>& list) {
    std::vector<T> mixed = list;
    detail::RandomSwaps(mixed, mixed.size());
    return mixed;
}

// A copy on which 2 × count random swaps are made, cut to its first min(size, count)
// elements.
template <class T>
std::vector<T> MixAndSub(const std::vector<T>& list, int size) {
    if (size < 0) throw std::out_of_range("MixAndSub to a negative size");
    std::vector<T> mixed = list;
    detail::RandomSwaps(mixed, 2 * mixed.size());
    mixed.resize(std::min(mixed.size(), static_cast<std::size_t>(size)));
    return mixed;
}

namespace detail {
// Fisher-Yates from the end. Each index is a random byte taken modulo n, redrawn
// while it is at or above n × (255 / n) so that every index is equally likely.
template <class T, class NextByte>
void ShuffleWithBytes(std::vector<T>& list, NextByte&& nextByte) {
    if (list.size() > 255) throw std::invalid_argument("Shuffle takes at most 255 elements");
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int limit = n * (255 / n);
        std::uint8_t byte = nextByte();
        while (byte >= limit) byte = nextByte();
        const int k = byte % n;
        --n;
        using std::swap;
        swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}
}  // namespace detail

// Shuffles in place with cryptographic random bytes; lists of at most 255 elements.
template <class T>
void Shuffle(std::vector<T>& list) {
    detail::ShuffleWithBytes(list, CryptoRandomByte);
}

// The element at index clamped into [0, count - 1].
template <class T>
const T& GetClamp(const std::vector<T>& list, int index) {
    if (list.empty()) throw std::out_of_range("GetClamp of an empty list");
    const int last = static_cast<int>(list.size()) - 1;
    return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// The element at index modulo count; a negative index counts back from the end.
template <class T>
const T& GetLoop(const std::vector<T>& list, int index) {
    if (list.empty()) throw std::out_of_range("GetLoop of an empty list");
    const int count = static_cast<int>(list.size());
    const int wrapped = ((index % count) + count) % count;
    return list[static_cast<std::size_t>(wrapped)];
}

template <class T>
bool IsOutOfBounds(const std::vector<T>& list, int index) {
    return index < 0 || static_cast<std::size_t>(index) >= list.size();
}

// Cuts the list to size elements or pads it with empty (default) elements.
template <class T>
void MaintainSize(std::vector<T>& list, int size) {
    list.resize(static_cast<std::size_t>(std::max(size, 0)));
}

}  // namespace LFramework
