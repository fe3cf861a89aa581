// What the TA 3D drivers pass to the models: the PartValues elements, argument by argument.
#pragma once
#include <cstdint>

namespace ta_test {

// IVTAGH2KT_SOLID13 a1 to a33 (IVTAGH3KT_SOLID13 the same), and a34 to a37 (a38 to a41 there).
constexpr int32_t kHousing13[] = {36, 43, 91, 15, 17, 18, 19, 28, 32, 34, 45, 46, 60, 61, 77, 14, 63,
                                  59, 57, 79, 12, 11, 13, 21, 66, 20, 22, 23, 24, 25, 85, 84, 80};
constexpr int32_t kHousing13Tail[] = {39, 62, 40, 26};

// The arguments of the simplified housing from the values (v(k) is the address of V(k)); with
// firstHole > 0 those of the housing with bolt holes, the holes from V(firstHole) on.
template <class ValueAt>
int housing13Args(ValueAt v, double** a, int32_t firstHole) {
    int n = 0;
    for (int32_t k : kHousing13) a[n++] = v(k);
    if (firstHole > 0)
        for (int32_t i = 0; i < 4; ++i) a[n++] = v(firstHole + i);
    for (int32_t k : kHousing13Tail) a[n++] = v(k);
    return n;
}

// The arguments A2 to A91 of IVTAGH2KT_SOLID11 (a[n] is An): A2 to A83 as every family's driver
// passes them, A84 to A91 as the driver of the family code does (IVTAGH3KT V(98) to V(101) in
// A86 to A89, IVTAGH4KT V(102) in A85, IVTAGH5KT V(102) to V(106) in A85 to A89), zeros[0..7]
// elsewhere.
template <class ValueAt>
void housing11Args(ValueAt v, double** a, int32_t code, double* zeros) {
    static constexpr int32_t kLast[] = {6, 18, 26, 27, 59, 78, 83}, kShift[] = {9, 10, 12, 64, 11, 12, 13};
    for (int32_t n = 2, range = 0; n <= 83; ++n) {
        if (n > kLast[range]) ++range;
        a[n] = v(n + kShift[range]);
    }
    for (int32_t n = 84; n <= 91; ++n) {
        a[n] = &zeros[n - 84];
        if (code == 1 && n >= 86 && n <= 89) a[n] = v(n + 12);
        if ((code == 7 && n == 85) || (code == 8 && n >= 85 && n <= 89)) a[n] = v(n + 17);
    }
}

// The arguments A2 to A91 of IVTAGH1KT1_SOLID11 (a[n] is An) as the view-11 drivers of the
// IVTAGH1KT1 group pass them: A2 to A78 from V(11) to V(91) without V(16), V(29), V(30) and V(72);
// A84 = V(92); for the family codes 7 and 8 A85 = V(97); for 6 and 8 (the holed feet) A86 to A91
// from V(98) to V(103); zeros[0..12] elsewhere.
template <class ValueAt>
void gh1Housing11Args(ValueAt v, double** a, int32_t code, double* zeros) {
    static constexpr int32_t kLast[] = {6, 18, 59, 78}, kShift[] = {9, 10, 12, 13};
    for (int32_t n = 2, range = 0; n <= 78; ++n) {
        if (n > kLast[range]) ++range;
        a[n] = v(n + kShift[range]);
    }
    for (int32_t n = 79; n <= 91; ++n) a[n] = &zeros[n - 79];
    a[84] = v(92);
    if (code == 7 || code == 8) a[85] = v(97);
    if (code == 6 || code == 8)
        for (int32_t n = 86; n <= 91; ++n) a[n] = v(n + 12);
}

// The arguments of the simplified IVTAGH9KT model and of its twin: the PartValues elements.
constexpr int32_t kGh9Model13[] = {11, 12, 13, 14, 15, 16, 17, 19, 22, 23, 26, 28, 29, 30, 31, 32, 33,
                                   34, 35, 36, 37, 38, 42, 44, 50, 51, 52, 55, 56, 57, 59, 60, 61, 63,
                                   64, 65, 66, 67, 69, 71, 75, 76, 77, 80, 81, 82, 83, 90, 91, 92};
constexpr int32_t kGh9Twin13Tail[] = {74, 90, 91, 92};

}  // namespace ta_test
