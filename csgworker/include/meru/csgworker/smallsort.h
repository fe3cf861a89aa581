// A few numbers sorted by a fixed network of compare-exchanges: no branch depends on the values,
// so that sorting many short runs of varied order costs no mispredictions.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace meru::csgworker {

namespace smallsort {

// Networks for 4, 8 and 16 values (5, 19 and 60 compare-exchanges), each pair of numbers the places
// of one.
inline constexpr std::array<uint8_t, 10> kFour{0, 1, 2, 3, 0, 2, 1, 3, 1, 2};
inline constexpr std::array<uint8_t, 38> kEight{0, 2, 1, 3, 4, 6, 5, 7, 0, 4, 1, 5, 2, 6, 3, 7, 0, 1, 2,
                                                3, 4, 5, 6, 7, 2, 4, 3, 5, 1, 4, 3, 6, 1, 2, 3, 4, 5, 6};
inline constexpr std::array<uint8_t, 120> kSixteen{
    0,  13, 1,  12, 2, 15, 3,  14, 4, 8, 5, 6, 7,  11, 9,  10, 0,  5,  1, 7, 2, 9, 3, 4,  6,  13, 8, 14, 10, 15,
    11, 12, 0,  1,  2, 3,  4,  5,  6, 8, 7, 9, 10, 11, 12, 13, 14, 15, 0, 2, 1, 3, 4, 10, 5,  11, 6, 7,  8,  9,
    12, 14, 13, 15, 1, 2,  3,  12, 4, 6, 5, 7, 8,  10, 9,  11, 13, 14, 1, 4, 2, 6, 5, 8,  7,  10, 9, 13, 11, 14,
    2,  4,  3,  6,  9, 12, 11, 13, 3, 5, 6, 8, 7,  9,  10, 12, 3,  4,  5, 6, 7, 8, 9, 10, 11, 12, 6, 7,  8,  9};

inline void order(uint32_t& a, uint32_t& b) {
    const uint32_t low = a < b ? a : b;
    b = a < b ? b : a;
    a = low;
}

// The network's pairs are constants, so that the values stay in registers.
template <auto Net, size_t M, size_t... K>
void apply(std::array<uint32_t, M>& v, std::index_sequence<K...>) {
    (order(v[Net[2 * K]], v[Net[2 * K + 1]]), ...);
}

template <auto Net, size_t M>
void apply(std::array<uint32_t, M>& v) {
    apply<Net>(v, std::make_index_sequence<Net.size() / 2>{});
}

}  // namespace smallsort

// The most values SortFew sorts.
inline constexpr size_t kSortFewMax = 16;

// Sorts v[0, N) for N = 2, 4, 8 or 16.
template <size_t N, size_t M>
void SortFew(std::array<uint32_t, M>& v) {
    static_assert(N <= M);
    if constexpr (N == 2) {
        smallsort::order(v[0], v[1]);
    } else if constexpr (N == 4) {
        smallsort::apply<smallsort::kFour>(v);
    } else if constexpr (N == 8) {
        smallsort::apply<smallsort::kEight>(v);
    } else {
        static_assert(N == 16);
        smallsort::apply<smallsort::kSixteen>(v);
    }
}

}  // namespace meru::csgworker
