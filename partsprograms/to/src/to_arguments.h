// What the TO 3D drivers pass to the models and components: the PartValues elements, argument by
// argument, in order.
#pragma once
#include <cstddef>
#include <cstdint>

namespace tivrend::to::elements {

constexpr int32_t kKT1Solid11[] = {13, 14, 15, 17, 18, 19, 22, 24, 25, 29, 30, 34, 35, 36, 37, 39, 40, 41,
                                   42, 43, 44, 46, 47, 50, 53, 57, 61, 65, 67, 68, 69, 70, 73, 74, 75, 94};
constexpr int32_t kKT1Solid13[] = {37, 40, 43, 94, 25, 17, 18, 38, 35, 52, 61, 39, 41, 50, 53,
                                   44, 27, 70, 69, 13, 14, 22, 15, 96, 97, 74, 75, 24, 67, 73};
constexpr int32_t kAN1Part1[] = {40, 58, 59, 62, 78, 79, 86, 87, 91, 81, 82, 84, 88};
constexpr int32_t kKT1Part1[] = {18, 39, 43, 53, 83, 85, 89, 90, 94};
constexpr int32_t kKT2Solid11[] = {13, 14, 15, 17, 18, 19, 22, 24, 25, 29, 30, 34, 35, 37, 38, 39, 40,
                                   41, 42, 44, 47, 50, 61, 65, 67, 68, 69, 70, 73, 74, 75, 94, 96};
constexpr int32_t kKT2Solid13[] = {37, 38, 39, 40, 41, 44, 61, 50, 55, 94, 72, 48, 49, 17, 18,
                                   13, 69, 70, 14, 15, 73, 74, 75, 52, 22, 24, 67, 96, 68};
constexpr int32_t kKT3Solid11[] = {13, 14, 15, 17, 18, 19, 22, 24, 25, 29, 30, 34, 35, 37, 38, 39,
                                   40, 41, 42, 44, 46, 47, 50, 61, 67, 68, 69, 70, 73, 74, 75, 96};
constexpr int32_t kKT3Solid13[] = {18, 37, 38, 39, 40, 50, 44, 41, 61, 43, 25, 35, 17, 47, 42,
                                   94, 14, 74, 67, 24, 73, 13, 69, 70, 75, 52, 22, 96, 15};
// The AN2 detailed model takes two constants after these: the boss length 10 and the pin
// diameter 8.
constexpr int32_t kAN2Solid11[] = {11, 12, 13, 14, 33, 34, 35, 36, 37, 38, 39, 40, 41,  42,  43,  44,
                                   45, 46, 47, 48, 50, 52, 53, 54, 57, 58, 59, 60, 67,  78,  79,  81,
                                   82, 84, 86, 87, 88, 89, 92, 93, 94, 95, 96, 97, 101, 105, 106, 121};
// IVTOAN2KT2's simplified model takes these and then V107, V112, V116.
constexpr int32_t kAN2Solid13[] = {86, 87, 41, 42,  36,  45, 44, 33, 47, 48, 67, 82, 94,  52,  53,
                                   54, 83, 84, 105, 106, 81, 78, 46, 43, 93, 95, 79, 108, 115, 117};
constexpr int32_t kKT2Solid13Extra[] = {107, 112, 116};
constexpr int32_t kKT1Shaft[] = {86, 107, 108, 115};
constexpr int32_t kKT2Shaft[] = {86, 107, 108, 115, 110, 111, 118, 116, 112};
// The side component takes these and then the constant 31.
constexpr int32_t kAN2Side[] = {15, 16, 18, 19, 20, 21, 23, 25, 26, 27, 24, 28, 29,  30,  31,  32, 49,
                                62, 68, 69, 72, 70, 71, 74, 77, 75, 76, 80, 94, 114, 122, 123, 124};

// The addresses of the listed elements (v(k) is the address of V(k)), in order, from a[0].
template <class ValueAt, size_t N>
void argsOf(ValueAt v, const int32_t (&elements)[N], double** a) {
    for (size_t i = 0; i < N; ++i) a[i] = v(elements[i]);
}

}  // namespace tivrend::to::elements
